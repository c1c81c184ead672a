#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Off = 3 };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The engine log: exact texts, one line per call. The default sink writes to stderr.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Lines below this level are dropped before they reach the sink (captures still see every line).
  static void SetMinLevel(LogLevel level);
  static LogLevel MinLevel();
  static void SetSink(Sink sink);  // an empty sink restores stderr
  static const char* LevelName(LogLevel level);
  static bool ParseLevel(std::string_view name, LogLevel& out);
};

// Records every log line while it lives; nested captures each see the lines.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  size_t Count(LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  friend class Log;
  std::vector<LogLine> lines_;
};

}  // namespace engine
