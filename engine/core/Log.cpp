/*
 * Sends each log line first to every live LogCapture, then, if its level passes the minimum, to
 * the installed sink or stderr. The level, the sink and the list of captures sit in one shared
 * state, and a capture enters and leaves that list through its constructor and destructor.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

struct LogState {
  LogLevel minLevel = LogLevel::Info;
  Log::Sink sink;
  std::vector<LogCapture*> captures;
};

// Built on first use, so logging works even from another file's static initialiser.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  for (LogCapture* capture : state.captures) capture->lines_.push_back({level, std::string(text)});
  // With the minimum at Warning (1), Info (0) stops here and Error (2) goes on. A minimum of Off
  // silences everything, and a line written at level Off is captured but not printed.
  if (level < state.minLevel || level == LogLevel::Off) return;
  if (state.sink) {
    state.sink(level, text);
    return;
  }
  // A string_view need not end in a null, so its length is passed explicitly.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

void Log::SetMinLevel(LogLevel level) { State().minLevel = level; }
LogLevel Log::MinLevel() { return State().minLevel; }
void Log::SetSink(Sink sink) { State().sink = std::move(sink); }

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Off: return "off";
  }
  return "?";
}

// Accepts just the exact lower-case names LevelName gives; on failure out keeps its value.
bool Log::ParseLevel(std::string_view name, LogLevel& out) {
  for (LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Off}) {
    if (name == LevelName(level)) {
      out = level;
      return true;
    }
  }
  return false;
}

LogCapture::LogCapture() { State().captures.push_back(this); }

LogCapture::~LogCapture() {
  auto& captures = State().captures;
  // Removed by address, so captures may end in any order.
  captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& line) { return line.text.find(fragment) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
    return line.level == level && line.text.find(fragment) != std::string::npos;
  });
}

size_t LogCapture::Count(LogLevel level) const {
  return static_cast<size_t>(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) { return line.level == level; }));
}

}  // namespace engine
