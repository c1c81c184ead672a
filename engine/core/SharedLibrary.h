#pragma once
#include <memory>
#include <string>

namespace engine {

// A shared library opened when it is first needed rather than by the loader at start: sound and
// HTTP bring some forty libraries with them that a run without either never has to load.
class SharedLibrary {
 public:
  // Null, with the reason (naming the library) in `error`, when it cannot be opened.
  static std::unique_ptr<SharedLibrary> Open(const std::string& soname, std::string& error);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  const std::string& Name() const { return name_; }
  void* Symbol(const char* name) const;

  // Points `function` at the library's symbol `name`; false, with the reason in `error`, when the
  // library has none (an older or foreign build under the expected name).
  // The table of functions `Table::Load(Table::kSoname, error)` makes, loaded on the first call and
  // kept to the end of the process; null, with the reason in `error`, when it could not be loaded
  // (every later call gives the same answer). Never unloaded: the libraries such a table brings
  // keep threads and exit handlers of their own.
  template <typename Table>
  static const Table* LoadOnce(std::string& error) {
    struct Loaded {
      std::string error;
      std::unique_ptr<Table> table;
    };
    static const Loaded* loaded = [] {
      auto* result = new Loaded;
      result->table = Table::Load(Table::kSoname, result->error);
      return result;
    }();
    error = loaded->error;
    return loaded->table.get();
  }

  template <typename Function>
  bool Find(const char* name, Function& function, std::string& error) const {
    function = reinterpret_cast<Function>(Symbol(name));
    if (!function) error = name_ + " has no " + name;
    return function != nullptr;
  }

 private:
  SharedLibrary(std::string name, void* handle) : name_(std::move(name)), handle_(handle) {}

  std::string name_;
  void* handle_;
};

}  // namespace engine
