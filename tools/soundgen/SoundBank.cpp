/*
 * Describes the clips as small synthesis recipes and renders them into files held in memory.
 * Helper functions layer Synth voices into a Wave, and Finish gives the result its fades and its
 * loudness. A Set stores its clips as functions, so building the sets makes no sound yet; the work
 * happens when Render reaches a clip and WavFile calls make. Render then adds the SoundData asset
 * that lists the same clip names, which keeps both in step. Noise seeds are fixed numbers, so
 * repeated runs agree.
 */
#include "tools/soundgen/SoundBank.h"

#include <nlohmann/json.hpp>

#include "tools/soundgen/Synth.h"
#include "tools/soundgen/WavWriter.h"

namespace soundgen {
namespace {

// Equal-tempered pitches used by the jingles.
constexpr double C4 = 261.63, E4 = 329.63, G4 = 392.00;
constexpr double C5 = 523.25, E5 = 659.25, G5 = 783.99, A5 = 880.00, B5 = 987.77;
constexpr double C6 = 1046.50, D6 = 1174.66, E6 = 1318.51, G6 = 1567.98, A6 = 1760.00, C7 = 2093.00;
constexpr double Eb4 = 311.13, Bb3 = 233.08;

constexpr float kLoud = 0.7f;   // pops and jingles
constexpr float kSoft = 0.55f;  // interface sounds sit under the play sounds

// The last step of a clip. Fading comes first because it can lower the loudest sample; scaling
// afterwards makes the peak come out as asked. At 22050 Hz the fades take 11 frames in and 176
// out. Layers may add up to more than 1 before this point, since the scaling brings them back.
Wave Finish(Wave wave, float peak) {
  wave.Fade(0.0005, 0.008);
  wave.Normalize(peak);
  return wave;
}

// A bubble: a pitch that drops fast (a bigger bubble sounds lower) over a soft noise transient.
Wave Pop(double hz, double seconds, double decay, std::uint32_t seed) {
  Tone body;
  body.seconds = seconds;
  body.startHz = hz;
  // The glide closes in on half the start pitch with a 12 ms time constant. For 1050 Hz the target
  // is 525, and after 12 ms about 718 Hz is left: 525 + 525 * 0.37.
  body.endHz = hz * 0.5;
  body.glide = 0.012;
  body.attack = 0.0015;
  body.decay = decay;
  body.harmonics = {1.0f, 0.25f, 0.08f};
  Wave pop = Synth::Render(body);
  // The noise starts together with the body and lasts 12 ms, so it colours only the attack.
  pop.Mix(Synth::Burst(0.012, 3500, 0.003, seed), 0.0, 0.35f);
  return Finish(pop, kLoud);
}

// A jelly merge: a pitch that rises with a wobble.
Wave Bloop(double fromHz, double toHz, double seconds, double wobbleHz) {
  // Glide stays at 0, so the pitch moves evenly from one end to the other over the whole length.
  // The result is raw: callers mix it further and pass it to Finish.
  Tone tone;
  tone.seconds = seconds;
  tone.startHz = fromHz;
  tone.endHz = toHz;
  tone.attack = 0.01;
  // The decay follows the length, so a longer bloop fades in proportion: at the end about 8% of
  // the level is left (e^-2.5).
  tone.decay = seconds * 0.4;
  tone.harmonics = {1.0f, 0.3f};
  // A wobble of 0 makes the vibrato factor a constant 1, which is how BonusOffer gets a steady
  // tone.
  tone.vibratoHz = wobbleHz;
  tone.vibratoDepth = 0.05;
  return Synth::Render(tone);
}

// Bell notes one after another, the last one left to ring.
Wave Arpeggio(const std::vector<double>& notes, double step, double ring, double decay) {
  Wave wave;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const bool last = i + 1 == notes.size();
    // Notes before the last sound for 2.5 steps and so overlap the next ones. With four notes,
    // step 0.1 and ring 0.6, the last starts at 0.3 s and the wave ends at 0.9 s. An empty list
    // gives an empty wave.
    wave.Mix(Synth::Bell(notes[i], last ? ring : step * 2.5, last ? decay * 2.0 : decay),
             step * static_cast<double>(i), 0.6f);
  }
  return wave;
}

Wave Merge(double fromHz, double toHz) { return Finish(Bloop(fromHz, toHz, 0.22, 13.0), kLoud); }

// The bloop climbs to 2.4 times its start, 260 to 624 Hz for instance. The chime enters at 0.12 s,
// before the bloop ends at 0.2 s, so the two run into each other.
Wave MergeFinal(double fromHz, const std::vector<double>& chime) {
  Wave wave = Bloop(fromHz, fromHz * 2.4, 0.2, 13.0);
  wave.Mix(Arpeggio(chime, 0.08, 0.45, 0.12), 0.12, 0.8f);
  return Finish(wave, kLoud);
}

Wave Win(const std::vector<double>& notes, double step) { return Finish(Arpeggio(notes, step, 0.6, 0.12), kLoud); }

// Finished at the soft peak, unlike the pops, merges and wins. The noise at the start is mixed in
// at a tenth of its level.
Wave Crystal(const std::vector<double>& notes) {
  Wave wave = Arpeggio(notes, 0.05, 0.3, 0.06);
  wave.Mix(Synth::Burst(0.02, 9000, 0.006, 77), 0.0, 0.1f);
  return Finish(wave, kSoft);
}

Wave Click() {
  Tone tick;
  tick.seconds = 0.03;
  tick.startHz = 1900;
  tick.endHz = 1500;
  tick.attack = 0.0005;
  tick.decay = 0.006;
  Wave wave = Synth::Render(tick);
  wave.Mix(Synth::Burst(0.004, 6000, 0.001, 5), 0.0, 0.3f);
  return Finish(wave, kSoft);
}

// A square-ish tone: odd harmonics, softened by a low-pass.
Wave Reedy(double hz, double seconds, double decay, double cutoffHz) {
  Tone tone;
  tone.seconds = seconds;
  tone.startHz = hz;
  tone.endHz = hz * 0.97;
  tone.attack = 0.003;
  tone.decay = decay;
  // The zeros silence the 2nd, 4th and 6th harmonics; the others fall off roughly as 1/n, like
  // those of a square wave.
  tone.harmonics = {1.0f, 0.0f, 0.33f, 0.0f, 0.2f, 0.0f, 0.14f};
  Wave wave = Synth::Render(tone);
  // LowPass works in place and returns a reference to the local wave; the return by value copies
  // it before the local goes away.
  return Synth::LowPass(wave, cutoffHz);
}

// A short note and a higher, longer one, overlapping by 10 ms.
Wave Buy() {
  Wave wave = Reedy(B5, 0.08, 0.05, 7000);
  wave.Mix(Reedy(E6, 0.4, 0.12, 7000), 0.07);
  return Finish(wave, kSoft);
}

// A falling pair. The first note ends at 0.13 s and the second starts at 0.15 s, so a short
// silence separates them; the low cutoff dulls both.
Wave RefusedBuy() {
  Wave wave = Reedy(Eb4, 0.13, 0.08, 2200);
  wave.Mix(Reedy(Bb3, 0.18, 0.09, 2200), 0.15);
  return Finish(wave, kSoft);
}

// Three short rising blips, each climbing 15%. They start 0.1 s apart and last 0.13 s, so
// neighbours overlap slightly.
Wave BonusOffer() {
  Wave wave;
  const double notes[] = {C5, G5, C6};
  for (std::size_t i = 0; i < std::size(notes); ++i) {
    wave.Mix(Bloop(notes[i], notes[i] * 1.15, 0.13, 0.0), 0.1 * static_cast<double>(i), 0.7f);
  }
  return Finish(wave, kSoft);
}

// Each tuple holds pitch, length and decay, in that order. File numbers count from 1.
std::vector<SoundBank::Clip> Pops(const std::string& prefix,
                                  const std::vector<std::tuple<double, double, double>>& shapes) {
  std::vector<SoundBank::Clip> pops;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const auto [hz, seconds, decay] = shapes[i];
    // Each pop of a list gets a seed of its own, so their noise differs while staying the same
    // from run to run.
    const auto seed = static_cast<std::uint32_t>(i + 1);
    // Captured by copy, because the function is called long after this loop's variables are gone.
    pops.push_back({prefix + std::to_string(i + 1) + ".wav", [=] { return Pop(hz, seconds, decay, seed); }});
  }
  return pops;
}

// The field names go into the asset exactly as spelled here. Lists and singles share one folder,
// so file names must differ across the whole set.
SoundBank::Set GlobalSet() {
  return {"",
          {{"m_popItSounds", Pops("pop_", {{1050, 0.09, 0.022},
                                           {900, 0.1, 0.026},
                                           {1250, 0.08, 0.018},
                                           {780, 0.11, 0.03},
                                           {1400, 0.075, 0.016},
                                           {980, 0.095, 0.024}})},
           {"m_popItMergeSounds",
            {{"merge_1.wav", [] { return Merge(240, 480); }}, {"merge_2.wav", [] { return Merge(280, 560); }}}},
           {"m_popItCrystalSounds",
            {{"crystal_1.wav", [] { return Crystal({G6, C7}); }},
             {"crystal_2.wav", [] { return Crystal({E6, G6, C7}); }}}},
           {"m_popItMergeFinalSounds", {{"merge_final.wav", [] { return MergeFinal(260, {G5, C6, E6}); }}}},
           {"m_popItWinSounds",
            {{"win_1.wav", [] { return Win({C5, E5, G5, C6}, 0.1); }},
             {"win_2.wav", [] { return Win({G5, A5, C6, E6, G6}, 0.08); }}}}},
          {{"m_clickedButtonSound", {"click.wav", Click}},
           {"m_showSingleRewardSound",
            {"show_reward.wav", [] { return Finish(Arpeggio({C6, D6, E6, G6, A6, C7}, 0.055, 0.4, 0.1), kSoft); }}},
           {"m_showMiniShopSound", {"mini_shop.wav", [] { return Finish(Arpeggio({E6, C6}, 0.16, 0.45, 0.15), kSoft); }}},
           {"m_showSimpleDimpleLevelSound", {"bonus_offer.wav", BonusOffer}},
           {"m_buySkinSound", {"buy.wav", Buy}},
           {"m_errorBuySkinSound", {"refused_buy.wav", RefusedBuy}}}};
}

// A level of small, bright bubbles.
SoundBank::Set BubblySet() {
  // Names such as pop_1.wav may repeat those of the global set because the folder differs. With no
  // singles, the asset carries list fields only.
  return {"levels/bubbly",
          {{"m_popItSounds", Pops("pop_", {{1500, 0.07, 0.014}, {1700, 0.065, 0.012}, {1350, 0.075, 0.016}})},
           {"m_popItMergeSounds", {{"merge.wav", [] { return Merge(320, 700); }}}},
           {"m_popItMergeFinalSounds", {{"merge_final.wav", [] { return MergeFinal(340, {C6, E6, G6}); }}}},
           {"m_popItWinSounds", {{"win.wav", [] { return Win({E6, G6, C7}, 0.07); }}}}},
          {}};
}

// A level of big, deep bubbles.
SoundBank::Set DeepSet() {
  return {"levels/deep",
          {{"m_popItSounds", Pops("pop_", {{560, 0.13, 0.04}, {480, 0.14, 0.045}, {640, 0.12, 0.035}})},
           {"m_popItMergeSounds", {{"merge.wav", [] { return Merge(160, 320); }}}},
           {"m_popItMergeFinalSounds", {{"merge_final.wav", [] { return MergeFinal(170, {C5, E5, G5}); }}}},
           {"m_popItWinSounds", {{"win.wav", [] { return Win({C4, E4, G4, C5}, 0.12); }}}}},
          {}};
}

// Leaves out the slash when either side is empty: "sounds" and "" give "sounds", while "sounds"
// and "levels/deep" give "sounds/levels/deep".
std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return name.empty() ? folder : folder + "/" + name;
}

SoundBank::File WavFile(const std::string& folder, const SoundBank::Clip& clip) {
  return {Join(folder, clip.file), WavWriter::Encode(clip.make().ToPcm16(), Wave::kRate)};
}

// Two kinds of path meet here. Clips named inside the asset carry the assets prefix
// ("sounds/levels/deep/pop_1.wav"), while the file's own path stays relative to the sounds folder
// ("levels/deep/SoundData.json").
SoundBank::File SoundDataFile(const SoundBank::Set& set, const std::string& assetsPrefix) {
  const std::string prefix = Join(assetsPrefix, set.folder);
  // The ordered variant keeps fields in the order they are added; plain json would sort them by
  // name.
  nlohmann::ordered_json fields = nlohmann::ordered_json::object();
  for (const auto& [field, clips] : set.lists) {
    nlohmann::ordered_json paths = nlohmann::ordered_json::array();
    for (const SoundBank::Clip& clip : clips) paths.push_back(Join(prefix, clip.file));
    fields[field] = paths;
  }
  for (const auto& [field, clip] : set.singles) fields[field] = Join(prefix, clip.file);
  const nlohmann::ordered_json asset = {{"type", "SoundData"}, {"fields", fields}};
  const std::string text = asset.dump(2) + "\n";
  return {Join(set.folder, "SoundData.json"), std::vector<std::uint8_t>(text.begin(), text.end())};
}

}  // namespace

std::vector<SoundBank::Set> SoundBank::Sets() { return {GlobalSet(), BubblySet(), DeepSet()}; }

// For each set, the list clips come first, then the singles, then the asset naming them.
std::vector<SoundBank::File> SoundBank::Render(const std::string& assetsPrefix) {
  std::vector<File> files;
  for (const Set& set : Sets()) {
    for (const auto& [field, clips] : set.lists) {
      for (const Clip& clip : clips) files.push_back(WavFile(set.folder, clip));
    }
    for (const auto& [field, clip] : set.singles) files.push_back(WavFile(set.folder, clip));
    files.push_back(SoundDataFile(set, assetsPrefix));
  }
  return files;
}

}  // namespace soundgen
