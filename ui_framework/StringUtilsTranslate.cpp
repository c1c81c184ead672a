/*
 * Picks the unit words that go with a size or a duration, by language name. The overloads without
 * a language ask the engine for the system language and forward to those that take one, so the
 * choice itself depends on the arguments alone. Time words come from a table searched in order;
 * size units are chosen by direct comparison.
 */
#include "ui_framework/StringUtilsTranslate.h"

#include "engine/core/Application.h"

namespace Vantorel::Core::Ui {

namespace {

struct TimeWords {
  std::string_view language;
  StringUtilsTranslate::TimeUnits full;
  StringUtilsTranslate::TimeUnits shortForm;
};

const StringUtilsTranslate::TimeUnits kLatinShort{"D", "H", "M", "S"};
const StringUtilsTranslate::TimeUnits kChinese{"天", "小时", "分钟", "秒"};
const StringUtilsTranslate::TimeUnits kJapanese{"日", "時間", "分", "秒"};
const StringUtilsTranslate::TimeUnits kKorean{"일", "시간", "분", "초"};

// The rows copy the constants above, which must stay defined first because objects in one source
// file are initialised in order of definition. Full words in the Latin and Cyrillic rows begin
// with a space, so 3 followed by " days" reads "3 days".
const TimeWords kTimeWords[] = {
    {"Chinese", kChinese, kChinese},
    {"ChineseSimplified", kChinese, kChinese},
    {"ChineseTraditional", kChinese, kChinese},
    {"English", {" days", " hours", " minutes", " seconds"}, kLatinShort},
    {"French", {" jours", " heures", " minutes", " secondes"}, {"J", "H", "M", "S"}},
    {"German", {" Tage", " Stunden", " Minuten", " Sekunden"}, {"T", "S", "M", "S"}},
    {"Italian", {" giorni", " ore", " minuti", " secondi"}, {"GG", "H", "M", "S"}},
    {"Japanese", kJapanese, kJapanese},
    {"Korean", kKorean, kKorean},
    {"Portuguese", {" dias", " horas", " minutos", " segundos"}, kLatinShort},
    {"Russian", {" дней", " часов", " минут", " секунд"}, {"Д", "Ч", "М", "С"}},
    {"Spanish", {" días", " horas", " minutos", " segundos"}, kLatinShort},
};

}  // namespace

StringUtilsTranslate::SizeUnits StringUtilsTranslate::GetSizeTranslate() {
  return GetSizeTranslate(engine::Application::SystemLanguage());
}

StringUtilsTranslate::TimeUnits StringUtilsTranslate::GetTimeTranslate(bool isFull) {
  return GetTimeTranslate(engine::Application::SystemLanguage(), isFull);
}

StringUtilsTranslate::SizeUnits StringUtilsTranslate::GetSizeTranslate(std::string_view language) {
  if (language == "Belarusian" || language == "Russian" || language == "Ukrainian")
    return {"Б", "КБ", "МБ", "ГБ", "ТБ"};
  if (language == "French") return {"B", "Ko", "Mo", "Go", "To"};
  return {"B", "KB", "MB", "GB", "TB"};
}

StringUtilsTranslate::TimeUnits StringUtilsTranslate::GetTimeTranslate(std::string_view language, bool isFull) {
  // Names must match exactly, case included: "French" is found, "french" is not.
  for (const TimeWords& words : kTimeWords)
    if (words.language == language) return isFull ? words.full : words.shortForm;
  // An unlisted language gets these letters for either value of isFull.
  return kLatinShort;
}

}  // namespace Vantorel::Core::Ui
