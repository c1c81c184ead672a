/*
 * Turns an argument list into AppOptions, or into a text and an exit status. Declare ties each
 * option to a field of AppOptions or of RawValues, CLI11 runs the checks while it parses, and
 * Convert then carries the raw values over. The checks for sizes, insets and settings use the same
 * parsers as Convert, which can therefore ignore their results. Declare, parse and Convert must
 * run in this order on the same objects, because CLI11 writes through references to them.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <string_view>

#include "ui_framework/GameScenes.h"

namespace app {
namespace {

constexpr int kUsageError = 2;
constexpr int kMaxWindowSide = 16384;

// The whole text must be one decimal number within the two bounds. "12px", "+5", " 7" and an empty
// text fail, and so does a number too large for int, through ec. out is written only on success,
// so a caller's default survives a bad value.
bool ParseInt(std::string_view text, int& out, int minimum, int maximum) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < minimum || value > maximum) return false;
  out = value;
  return true;
}

// "540x960" → (540, 960).
bool ParseSize(std::string_view text, int& width, int& height) {
  // Splits at the first x, so "540x960x2" leaves "960x2" for the height and is refused. The width
  // may already be written when the height fails.
  const size_t x = text.find('x');
  return x != std::string_view::npos && ParseInt(text.substr(0, x), width, 1, kMaxWindowSide) &&
         ParseInt(text.substr(x + 1), height, 1, kMaxWindowSide);
}

// "L,T,R,B" → insets, each a non-negative pixel count.
bool ParseInsets(std::string_view text, SafeAreaInsets& insets) {
  // The order of these pointers is the order of the values in the text: "0,80,0,40" sets top to 80
  // and bottom to 40.
  int* fields[] = {&insets.left, &insets.top, &insets.right, &insets.bottom};
  for (int i = 0; i < 4; ++i) {
    // The last value takes all the text that is left. A fifth number thus fails: "1,2,3,4,5"
    // reaches the last pass as "4,5", which ParseInt refuses.
    const size_t comma = i < 3 ? text.find(',') : text.size();
    if (comma == std::string_view::npos || !ParseInt(text.substr(0, comma), *fields[i], 0, kMaxWindowSide))
      return false;
    text = i < 3 ? text.substr(comma + 1) : std::string_view{};
  }
  return true;
}

bool SplitSetting(std::string_view text, std::pair<std::string, std::string>& out) {
  const size_t eq = text.find('=');
  // A key is required but a value is not: "=1" fails, while "name=" gives an empty value. Only the
  // first equals sign splits, so "a=b=c" is key "a" with value "b=c".
  if (eq == std::string_view::npos || eq == 0) return false;
  out = {std::string(text.substr(0, eq)), std::string(text.substr(eq + 1))};
  return true;
}

bool IsHttpUrl(std::string_view url) {
  for (std::string_view scheme : {"http://", "https://"})
    if (url.starts_with(scheme) && url.size() > scheme.size() && url[scheme.size()] != '/') return true;
  return false;
}

// Adapts a yes/no test to CLI11, where an empty string means the value is accepted and any other
// string is the error message. The lambda copies the test and the description because it runs
// during parsing, after this function has returned.
CLI::Validator Check(std::string description, bool (*valid)(std::string_view)) {
  return CLI::Validator(
      [valid, description](std::string& value) {
        return valid(value) ? std::string() : "\"" + value + "\" is not " + description;
      },
      "", "");
}

// Parses into scratch variables, since a check only has to answer yes or no; Convert parses the
// text again into the options.
bool ValidSize(std::string_view text) {
  int w = 0, h = 0;
  return ParseSize(text, w, h);
}
bool ValidInsets(std::string_view text) {
  SafeAreaInsets insets;
  return ParseInsets(text, insets);
}
bool ValidSetting(std::string_view text) {
  std::pair<std::string, std::string> kv;
  return SplitSetting(text, kv);
}
bool NotEmpty(std::string_view text) { return !text.empty(); }
// The upper bound keeps the value within int, the type of the field that CLI11 fills afterwards.
bool PositiveInt(std::string_view text) {
  int value = 0;
  return ParseInt(text, value, 1, INT32_MAX);
}
bool NonNegativeInt(std::string_view text) {
  int value = 0;
  return ParseInt(text, value, 0, INT32_MAX);
}
// Reading into an unsigned type makes "-1" fail instead of wrapping to a huge seed; a number above
// 64 bits fails through ec.
bool NonNegativeUint64(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}
bool PanelName(std::string_view text) { return GameScenes::IsPanel(std::string(text)); }
std::string PanelNames() {
  std::string names;
  for (const std::string& name : GameScenes::cachedSceneNames) names += (names.empty() ? "" : ", ") + name;
  return names;
}
bool LogLevelName(std::string_view text) { return text == "info" || text == "warning" || text == "error"; }
bool AdsModeName(std::string_view text) { return text == "none" || text == "simulated"; }
bool MultisamplingName(std::string_view text) { return text == "auto" || text == "on" || text == "off"; }
bool BotChoiceName(std::string_view text) { return text == "skip" || text == "buy" || text == "ad" || text == "mix"; }

// Values as CLI11 reads them, before they are turned into options.
struct RawValues {
  // An empty string means the option was left out, as the checks refuse empty values. logLevel
  // starts as "info" because Convert parses it on every run.
  std::string size, safeArea, logLevel = "info", ads, msaa;
  std::vector<std::string> sets;
  // Zero does not mean "left out" here, since --autoplay 0 and --bonus 0 are valid. Convert asks
  // CLI11 for the count instead.
  int frames = 0, autoplay = 0, bonus = 0, screenshotAt = 0;
  std::uint64_t seed = 0;
};

// Options bound straight to o keep their AppOptions defaults when not given. Those that need
// conversion, or must tell "not given" from a value, go through raw.
void Declare(CLI::App& cli, AppOptions& o, RawValues& raw) {
  cli.set_version_flag("--version", CommandLine::Version());
  cli.add_flag("--headless", o.headless, "run without window or audio, on a manual clock (1/60 s a frame)");
  cli.add_option("--size", raw.size, "window size in pixels (default 540x960)")->type_name("WxH")->check(Check("WxH, e.g. 540x960", ValidSize));
  cli.add_flag("--fullscreen", o.fullscreen, "fill the screen");
  // The environment variable can switch this on when the flag is absent from the command line.
  cli.add_flag("--gles", o.openGlEs, "draw through OpenGL ES 3.0 and the phones' shaders (falls back to 3.3 core)")->envname("POP_GLES");
  cli.add_option("--msaa", raw.msaa, "in the window, smooth edges with four samples a pixel: on, off, or auto (on, except on a software rasterizer; on for --screenshot and --store-screenshots)")->type_name("auto|on|off")->check(Check("auto, on or off", MultisamplingName));
  cli.add_option("--safe-area", raw.safeArea, "simulate a notch: safe-area insets in pixels")->type_name("L,T,R,B")->check(Check("four pixel counts L,T,R,B", ValidInsets));
  cli.add_option("--frames", raw.frames, "run N frames, then quit")->type_name("N")->check(Check("a whole number of 1 or more", PositiveInt));
  CLI::Option* screenshot = cli.add_option("--screenshot", o.screenshot, "write a PNG of the last frame")->type_name("FILE")->check(Check("a file name", NotEmpty));
  // Without --screenshot this option is a parse error, which is why the pointer to that option is
  // kept above.
  cli.add_option("--screenshot-at", raw.screenshotAt, "take the --screenshot at frame N instead of the last")->type_name("FRAME")->check(Check("a whole number of 1 or more", PositiveInt))->needs(screenshot);
  cli.add_flag("--showcase", o.showcase, "a developer scene that shows the engine's pieces together");
  cli.add_option("--data-dir", o.dataDir, "the data folder (default: SDL's preference path)")->type_name("DIR")->check(Check("a folder name", NotEmpty));
  cli.add_option("--seed", raw.seed, "seed of the game's random source")->type_name("N")->check(Check("a whole number of 0 or more", NonNegativeUint64));
  cli.add_option("--log-level", raw.logLevel, "the least severe log lines shown")->type_name("info|warning|error")->check(Check("info, warning or error", LogLevelName));
  cli.add_option("--settings", o.settingsFile, "game settings from a JSON file")->type_name("FILE")->check(Check("a file name", NotEmpty));
  // Each --set takes exactly one value. Otherwise the vector would let it swallow the arguments
  // that follow; now "--set a=1 b=2" fails on "b=2".
  cli.add_option("--set", raw.sets, "override one game setting (repeatable)")->type_name("key=value")->allow_extra_args(false)->check(Check("key=value", ValidSetting));
  cli.add_option("--remote-settings", o.remoteSettingsUrl, "fetch the game settings over HTTP")->type_name("URL")->check(Check("an http:// or https:// URL", IsHttpUrl));
  cli.add_option("--probe-url", o.probeUrl, "address of the network check")->type_name("URL")->check(Check("an http:// or https:// URL", IsHttpUrl));
  cli.add_flag("--offline", o.offline, "pretend the device is offline");
  cli.add_option("--ads", raw.ads, "advertisements: none, or simulated overlays (default: simulated in the window, none headless or for the bot)")->type_name("none|simulated")->check(Check("none or simulated", AdsModeName));
  cli.add_flag("--quit-at-first-level", o.quitAtFirstLevel, "quit right after the first playable level frame is shown");
  cli.add_flag("--device-frames", o.deviceFrames, "headless: every frame is 1/60 s, also while the bot only waits (it takes longer frames then)");
  cli.add_option("--summary", o.summaryFile, "write a JSON summary at exit")->type_name("FILE")->check(Check("a file name", NotEmpty));
  cli.add_option("--autoplay", raw.autoplay, "the bot plays N levels through the real input path")->type_name("N")->check(Check("a whole number of 0 or more", NonNegativeInt));
  cli.add_option("--bot-choice", o.botChoice, "how the bot answers reward screens: skip, buy (crystals when it can), ad, or mix (one of the three per offer, from the seed)")->type_name("skip|buy|ad|mix")->check(Check("skip, buy, ad or mix", BotChoiceName));
  cli.add_option("--panel", o.panel, "show this panel over the level (with --screenshot: quit once it is shown)")->type_name("NAME")->check(Check("a panel name: " + PanelNames(), PanelName));
  cli.add_option("--skin", o.skin, "try this pop-it or table skin for the session (its asset name, e.g. RainbowStripes or Wood)")->type_name("NAME")->check(Check("a skin name", NotEmpty));
  cli.add_flag("--dev", o.dev, "developer tools in the game: F12 takes the store screenshots into store-screenshots/");
  cli.add_option("--store-screenshots", o.storeScreenshots, "take the store screenshots (one PNG per size of the list) into DIR once the level has settled, then quit")->type_name("DIR")->check(Check("a folder name", NotEmpty));
  cli.add_option("--bonus", raw.bonus, "play bonus level N")->type_name("N")->check(Check("a whole number of 0 or more", NonNegativeInt));
}

// Runs only after a successful parse, so every text here has passed its check and the parsers'
// results need no test.
void Convert(const CLI::App& cli, const RawValues& raw, AppOptions& o) {
  if (!raw.size.empty()) ParseSize(raw.size, o.width, o.height);
  // emplace makes the optional hold zero insets first, and the parser then fills them in place.
  if (!raw.safeArea.empty()) ParseInsets(raw.safeArea, o.safeArea.emplace());
  if (cli.count("--frames")) o.frames = raw.frames;
  if (cli.count("--screenshot-at")) o.screenshotAt = raw.screenshotAt;
  if (cli.count("--seed")) o.seed = raw.seed;
  engine::Log::ParseLevel(raw.logLevel, o.logLevel);
  // Appends an empty pair and fills it. Repeated keys are all kept, in command-line order.
  for (const std::string& set : raw.sets) SplitSetting(set, o.settingOverrides.emplace_back());
  // "auto" and a missing option both leave the default, Auto.
  if (raw.msaa == "on") o.multisampling = engine::Multisampling::On;
  if (raw.msaa == "off") o.multisampling = engine::Multisampling::Off;
  // Left unset when the option is missing, so that EffectiveAds can choose by the kind of run.
  if (!raw.ads.empty()) o.ads = raw.ads == "simulated" ? AdsMode::Simulated : AdsMode::None;
  if (cli.count("--autoplay")) o.autoplayLevels = raw.autoplay;
  if (cli.count("--bonus")) o.bonusLevel = raw.bonus;
}

}  // namespace

std::string CommandLine::Version() { return std::string("pop-puzzle ") + POP_VERSION; }

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
  std::vector<std::string> args;
  // Starts at 1 to skip the program name, which the other overload does not expect.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Parse(args);
}

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
  Result result;
  RawValues raw;
  CLI::App cli("Pop Puzzle: drag the parts of a pop-it toy into their zones, then pop every bubble.",
               "pop-puzzle");
  Declare(cli, result.options, raw);
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes arguments from the back
  try {
    // Help and version requests arrive as exceptions derived from ParseError, so their handlers
    // must come before the general one; otherwise they would end with the usage error status. In
    // all three handlers run stays false.
    cli.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    result.output = cli.help();
    return result;
  } catch (const CLI::CallForVersion&) {
    result.output = Version() + "\n";
    return result;
  } catch (const CLI::ParseError& error) {
    result.exitCode = kUsageError;
    result.output = std::string("error: ") + error.what() + "\n\n" + cli.help();
    return result;
  }
  Convert(cli, raw, result.options);
  // Set last, so a caller sees run as true only with fully converted options.
  result.run = true;
  return result;
}

}  // namespace app
