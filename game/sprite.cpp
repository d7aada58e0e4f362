#include "game/sprite.h"
