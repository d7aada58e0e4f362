# The embedded sounds and the wave player.
if(TARGET zorp_platform_audio AND TARGET zorp_sounds)
  zorp_add_test(test_sounds SOURCES test_sounds.cpp LIBS zorp_platform_audio zorp_resources)
  zorp_add_test(test_wave_player SOURCES test_wave_player.cpp LIBS zorp_platform_audio)
  # Starts a PulseAudio server of its own and records it, so one at a time. Measured steady
  # under the sanitizers and with every core busy.
  zorp_add_test(test_wave_playback SOURCES test_wave_playback.cpp
                LIBS zorp_platform_audio zorp_platform_core zorp_resources)
  set_tests_properties(test_wave_playback PROPERTIES RUN_SERIAL TRUE TIMEOUT 60)
endif()
