// Writes the game's eight sounds as RIFF WAVE files: PCM, one channel, 8 bits unsigned.
// Usage: zorp_make_sounds <output folder>
// Every sound is synthesised here from sines, filtered noise and envelopes; the noise comes from
// a generator with a fixed seed, so each build writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Samples = std::vector<double>;

// xorshift64*: small, fast and the same everywhere.
class TNoise {
 public:
  explicit TNoise(std::uint64_t seed) : state_(seed) {}
  // Uniform in [0, 1).
  double Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<double>((state_ * 0x2545F4914F6CDD1DULL) >> 11) * 0x1.0p-53;
  }
  double Bipolar() { return 2.0 * Next() - 1.0; }
  double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

 private:
  std::uint64_t state_;  // never 0
};

// Two-pole filter after the well-known cookbook formulas; coefficients can change per sample.
class TBiquad {
 public:
  void BandPass(double rate, double freq, double q) {
    const double w = kTwoPi * freq / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    b0_ = alpha / a0;
    b1_ = 0.0;
    b2_ = -alpha / a0;
    a1_ = -2.0 * std::cos(w) / a0;
    a2_ = (1.0 - alpha) / a0;
  }
  void LowPass(double rate, double freq, double q) {
    const double w = kTwoPi * freq / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    const double a0 = 1.0 + alpha;
    b0_ = (1.0 - c) / 2.0 / a0;
    b1_ = (1.0 - c) / a0;
    b2_ = b0_;
    a1_ = -2.0 * c / a0;
    a2_ = (1.0 - alpha) / a0;
  }
  double Step(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Sample count whose length rounds to `ms` milliseconds at `rate`.
int SampleCount(int rate, int ms) {
  return static_cast<int>(std::lround(static_cast<double>(ms) * rate / 1000.0));
}

double Smooth(double x) {  // raised cosine 0..1 over x in 0..1
  x = std::clamp(x, 0.0, 1.0);
  return 0.5 - 0.5 * std::cos(kPi * x);
}

// Attack from silence and release back to it, so neither end clicks.
void FadeEnds(Samples& s, int rate, double attackMs, double releaseMs) {
  const int n = static_cast<int>(s.size());
  const double a = attackMs * rate / 1000.0;
  const double r = releaseMs * rate / 1000.0;
  for (int i = 0; i < n; ++i) {
    double g = 1.0;
    if (i < a) g *= Smooth(i / a);
    if (n - 1 - i < r) g *= Smooth((n - 1 - i) / r);
    s[i] *= g;
  }
}

void Normalize(Samples& s, double peak) {
  double m = 0.0;
  for (double v : s) m = std::max(m, std::abs(v));
  if (m > 0.0)
    for (double& v : s) v *= peak / m;
}

// A tone of harmonics whose weights a callback gives per harmonic and time; the phase follows a
// changing pitch, and harmonics above 90% of the Nyquist frequency are left out.
void AddTone(Samples& s, int rate, int start, int count, const std::function<double(double)>& pitch,
             const std::function<double(int, double, double)>& weight, int harmonics) {
  std::vector<double> phase(harmonics + 1, 0.0);
  for (int i = 0; i < count && start + i < static_cast<int>(s.size()); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double f = pitch(t);
    double v = 0.0;
    for (int k = 1; k <= harmonics; ++k) {
      phase[k] += kTwoPi * f * k / rate;
      if (f * k > 0.45 * rate) continue;
      v += weight(k, f, t) * std::sin(phase[k]);
    }
    if (start + i >= 0) s[start + i] += v;
  }
}

double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// 1: a valid jump lands. A short knock of wood on wood: a bright tap and a few damped body modes.
Samples Knock(int rate, int n) {
  Samples s(n, 0.0);
  TNoise noise(0x5EED0001);
  TBiquad tap;
  tap.BandPass(rate, 2600.0, 1.2);
  struct Mode { double hz, amp, tauMs; };
  const Mode modes[] = {{620.0, 1.0, 6.0}, {1180.0, 0.55, 4.0}, {1930.0, 0.35, 2.6}, {3150.0, 0.18, 1.6}};
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double ms = t * 1000.0;
    double v = 0.9 * tap.Step(noise.Bipolar()) * std::exp(-ms / 0.9);
    for (const Mode& m : modes) v += m.amp * std::sin(kTwoPi * m.hz * t) * std::exp(-ms / m.tauMs);
    s[i] = v;
  }
  FadeEnds(s, rate, 0.4, 4.0);
  Normalize(s, 0.85);
  return s;
}

// 2: a peg is lifted. A light pop: a rounded tone that springs upwards and dies away.
Samples Pop(int rate, int n) {
  Samples s(n, 0.0);
  auto pitch = [](double t) { return 380.0 + 620.0 * (1.0 - std::exp(-t / 0.012)); };
  auto weight = [](int k, double, double t) {
    const double ms = t * 1000.0;
    const double env = std::exp(-ms / 16.0);
    const double w[] = {0.0, 1.0, 0.28, 0.08, 0.03};
    return (k < 5 ? w[k] : 0.0) * env * (k > 1 ? std::exp(-ms / 6.0) : 1.0);
  };
  AddTone(s, rate, 0, n, pitch, weight, 4);
  // A whisper of breath at the start gives the pop its edge.
  TNoise noise(0x5EED0002);
  TBiquad air;
  air.BandPass(rate, 3200.0, 0.9);
  for (int i = 0; i < n; ++i) s[i] += 0.25 * air.Step(noise.Bipolar()) * std::exp(-i * 1000.0 / rate / 2.5);
  FadeEnds(s, rate, 1.2, 12.0);
  Normalize(s, 0.7);
  return s;
}

// 3: the drop is no jump and the peg goes back. A soft boing that slides down: "no-ope".
Samples Nope(int rate, int n) {
  Samples s(n, 0.0);
  const double len = static_cast<double>(n) / rate;
  auto pitch = [len](double t) {
    const double x = t / len;
    const double glide = 560.0 * std::pow(230.0 / 560.0, Smooth(x * 1.15));
    const double wobble = 1.0 + 0.045 * std::sin(kTwoPi * 11.0 * t) * std::exp(-t / 0.18);
    return glide * wobble;
  };
  auto weight = [len](int k, double, double t) {
    const double x = t / len;
    const double env = Smooth(t / 0.012) * (1.0 - 0.55 * x) * (x > 0.72 ? Smooth((1.0 - x) / 0.28) : 1.0);
    // Mellow: mostly the fundamental, the upper harmonics fade first.
    const double w[] = {0.0, 1.0, 0.32, 0.14, 0.06, 0.03};
    return (k < 6 ? w[k] : 0.0) * env * std::exp(-(k - 1) * t / 0.35);
  };
  AddTone(s, rate, 0, n, pitch, weight, 5);
  FadeEnds(s, rate, 2.0, 20.0);
  Normalize(s, 0.5);  // heard often, so kept soft
  return s;
}

// One brassy note with a "wah": a muted horn whose brightness opens and closes with the breath.
void AddWah(Samples& s, int rate, double startS, double lenS, double hz, double vibrato, double gain) {
  const int start = static_cast<int>(startS * rate);
  const int count = static_cast<int>(lenS * rate);
  auto pitch = [=](double t) {
    const double scoop = 1.0 - 0.03 * std::exp(-t / 0.035);  // slides into the note from below
    const double vib = 1.0 + vibrato * std::sin(kTwoPi * 5.5 * t) * Smooth((t - 0.12) / 0.15);
    const double sag = 1.0 - 0.02 * (t / lenS);               // and sags at its end
    return hz * scoop * vib * sag;
  };
  auto weight = [=](int k, double f, double t) {
    const double x = t / lenS;
    const double env = Smooth(t / 0.025) * Smooth((lenS - t) / 0.06) * (1.0 - 0.25 * x);
    const double open = std::sin(kPi * std::clamp(x * 1.1, 0.0, 1.0));  // the mute opens and closes
    const double fc = 350.0 + 1300.0 * open;
    const double h = f * k / fc;
    return gain * env / std::pow(k, 0.7) / (1.0 + h * h * h * h);
  };
  AddTone(s, rate, start, count, pitch, weight, 24);
}

// 4: no jump is left. The sad horn: "wah, wah, wah, waaah", each step a half tone down.
Samples SadHorn(int rate, int n) {
  Samples s(n, 0.0);
  const double total = static_cast<double>(n) / rate;
  AddWah(s, rate, 0.000, 0.270, NoteHz(62), 0.0, 1.0);
  AddWah(s, rate, 0.290, 0.270, NoteHz(61), 0.0, 0.95);
  AddWah(s, rate, 0.580, 0.270, NoteHz(60), 0.0, 0.9);
  AddWah(s, rate, 0.870, total - 0.870, NoteHz(59), 0.018, 1.0);
  FadeEnds(s, rate, 2.0, 30.0);
  Normalize(s, 0.62);
  return s;
}

// A bright brass-like note for the fanfare: quick attack, a glint of upper harmonics that settles.
void AddBrass(Samples& s, int rate, double startS, double lenS, double hz, double gain, double decayS) {
  const int start = static_cast<int>(startS * rate);
  const int count = static_cast<int>(lenS * rate);
  auto pitch = [=](double t) {
    return hz * (1.0 + 0.004 * std::sin(kTwoPi * 5.0 * t) * Smooth((t - 0.2) / 0.3));
  };
  auto weight = [=](int k, double, double t) {
    const double env = Smooth(t / 0.012) * std::exp(-t / decayS) * Smooth((lenS - t) / 0.05);
    const double bright = 0.55 + 0.45 * std::exp(-t / 0.08);
    return gain * env * std::pow(bright, k - 1) / k;
  };
  AddTone(s, rate, start, count, pitch, weight, 10);
}

// 5: the board is solved. A fanfare: "ta-ta-ta-taaa", a run up and a full, ringing chord.
Samples Fanfare(int rate, int n) {
  Samples s(n, 0.0);
  const double total = static_cast<double>(n) / rate;
  AddBrass(s, rate, 0.00, 0.12, NoteHz(67), 0.8, 0.3);   // G4
  AddBrass(s, rate, 0.14, 0.12, NoteHz(67), 0.8, 0.3);   // G4
  AddBrass(s, rate, 0.28, 0.12, NoteHz(67), 0.8, 0.3);   // G4
  AddBrass(s, rate, 0.42, 0.36, NoteHz(72), 1.0, 0.6);   // C5
  AddBrass(s, rate, 0.80, 0.14, NoteHz(76), 0.85, 0.4);  // E5
  AddBrass(s, rate, 0.96, 0.14, NoteHz(79), 0.85, 0.4);  // G5
  const double chord = 1.12;
  const double ring = total - chord;
  AddBrass(s, rate, chord, ring, NoteHz(72), 0.55, 0.55);  // C5
  AddBrass(s, rate, chord, ring, NoteHz(76), 0.45, 0.55);  // E5
  AddBrass(s, rate, chord, ring, NoteHz(79), 0.45, 0.55);  // G5
  AddBrass(s, rate, chord, ring, NoteHz(84), 0.5, 0.55);   // C6
  FadeEnds(s, rate, 1.0, 60.0);
  Normalize(s, 0.8);
  return s;
}

// A struck metal bar: a few slightly stretched partials, the upper ones dying first.
void AddBell(Samples& s, int rate, double startS, double hz, double gain) {
  const int start = static_cast<int>(startS * rate);
  struct Partial { double ratio, amp, tauS; };
  const Partial partials[] = {{1.0, 1.0, 0.38}, {2.0, 0.3, 0.22}, {2.76, 0.22, 0.12}, {4.0, 0.08, 0.08}, {5.4, 0.08, 0.04}};
  for (int i = 0; start + i < static_cast<int>(s.size()); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double attack = Smooth(t / 0.0015);
    double v = 0.0;
    for (const Partial& p : partials) {
      if (hz * p.ratio > 0.45 * rate) continue;
      v += p.amp * std::sin(kTwoPi * hz * p.ratio * t) * std::exp(-t / p.tauS);
    }
    s[start + i] += gain * attack * v;
  }
}

// 6: the replay reaches the goal. A bright two-note chime, the second a fourth above.
Samples Chime(int rate, int n) {
  Samples s(n, 0.0);
  AddBell(s, rate, 0.00, NoteHz(79), 0.8);   // G5
  AddBell(s, rate, 0.13, NoteHz(84), 1.0);   // C6
  AddBell(s, rate, 0.13, NoteHz(91), 0.25);  // G6, a shimmer over it
  FadeEnds(s, rate, 0.5, 80.0);
  Normalize(s, 0.8);
  return s;
}

// 7: a jumped peg crumbles away. Grains of filtered noise, many at first, then fewer and softer,
// like sand trickling off.
Samples Crumble(int rate, int n) {
  Samples s(n, 0.0);
  TNoise noise(0x5EED0007);
  const double total = static_cast<double>(n) / rate;
  double t = 0.0;
  while (t < total - 0.01) {
    const double x = t / total;
    const double lenS = noise.Range(0.002, 0.007);
    const int start = static_cast<int>(t * rate);
    const int count = static_cast<int>(lenS * rate);
    // Small bits ring high, larger ones lower; a few chunks fall early.
    const bool chunk = x < 0.35 && noise.Next() < 0.12;
    const double centre = chunk ? noise.Range(450.0, 1000.0) : noise.Range(1400.0, 4200.0);
    const double amp = (chunk ? 1.4 : 1.0) * noise.Range(0.35, 1.0) * std::pow(1.0 - x, 1.6);
    TBiquad bp1, bp2;
    bp1.BandPass(rate, centre, chunk ? 3.0 : 2.0);
    bp2.BandPass(rate, centre, chunk ? 3.0 : 2.0);
    for (int i = 0; i < count + 60 && start + i < n; ++i) {
      const double w = i < count ? std::sin(kPi * i / count) : 0.0;  // the filter rings on a little
      s[start + i] += amp * bp2.Step(bp1.Step(w * noise.Bipolar()));
    }
    t += noise.Range(0.002, 0.006) * (1.0 + 4.0 * x * x);  // grains thin out as the heap runs dry
  }
  // Soften the hiss at the very top.
  TBiquad lp;
  lp.LowPass(rate, 5500.0, 0.7);
  for (double& v : s) v = lp.Step(v);
  FadeEnds(s, rate, 3.0, 40.0);
  Normalize(s, 0.7);
  return s;
}

// 8: a jump is undone. A short reversed whoosh that rises and stops on a small upward blip.
Samples Whoosh(int rate, int n) {
  Samples s(n, 0.0);
  TNoise noise(0x5EED0008);
  TBiquad bp1, bp2;
  const double total = static_cast<double>(n) / rate;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double x = t / total;
    const double centre = 400.0 * std::pow(3000.0 / 400.0, x);
    bp1.BandPass(rate, centre, 1.8);
    bp2.BandPass(rate, centre, 1.8);
    const double swell = std::pow(x, 1.8) * Smooth((1.0 - x) / 0.12);
    s[i] = 4.0 * swell * bp2.Step(bp1.Step(noise.Bipolar()));
  }
  auto pitch = [total](double t) { return 520.0 * std::pow(1560.0 / 520.0, t / total); };
  auto weight = [total](int k, double, double t) {
    const double x = t / total;
    const double env = std::pow(x, 2.2) * Smooth((1.0 - x) / 0.1);
    return (k == 1 ? 0.55 : k == 2 ? 0.12 : 0.0) * env;
  };
  AddTone(s, rate, 0, n, pitch, weight, 2);
  FadeEnds(s, rate, 2.0, 8.0);
  Normalize(s, 0.7);
  return s;
}

void PutU16(std::string& out, unsigned v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void PutU32(std::string& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

bool WriteWave(const std::string& path, int rate, const Samples& s) {
  std::string data;
  data.reserve(s.size());
  for (double v : s) {
    const long q = std::lround(128.0 + 127.0 * v);
    data += static_cast<char>(std::clamp(q, 1L, 255L));
  }
  const std::uint32_t size = static_cast<std::uint32_t>(data.size());
  const bool pad = size % 2 != 0;  // chunks start on even offsets
  std::string out = "RIFF";
  PutU32(out, 4 + 8 + 16 + 8 + size + (pad ? 1 : 0));
  out += "WAVEfmt ";
  PutU32(out, 16);
  PutU16(out, 1);            // PCM
  PutU16(out, 1);            // one channel
  PutU32(out, rate);         // samples per second
  PutU32(out, rate);         // bytes per second
  PutU16(out, 1);            // bytes per sample frame
  PutU16(out, 8);            // bits per sample
  out += "data";
  PutU32(out, size);
  out += data;
  if (pad) out += '\0';
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

struct TSound {
  int rate;                      // samples per second
  int ms;                        // length
  Samples (*make)(int, int);     // synthesis at that rate and sample count
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const TSound sounds[] = {
      {11025, 21, Knock},   {22050, 64, Pop},      {22050, 474, Nope},   {22050, 1312, SadHorn},
      {11025, 2243, Fanfare}, {11025, 941, Chime}, {22050, 541, Crumble}, {22050, 168, Whoosh},
  };
  const std::string folder = argv[1];
  for (int i = 0; i < 8; ++i) {
    const TSound& snd = sounds[i];
    const std::string path = folder + "/sound" + std::to_string(i + 1) + ".wav";
    if (!WriteWave(path, snd.rate, snd.make(snd.rate, SampleCount(snd.rate, snd.ms)))) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
