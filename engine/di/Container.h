#pragma once
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/di/Binding.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/Injectable.h"
#include "engine/di/Installer.h"
#include "engine/di/Resolver.h"
#include "engine/di/TemplateInstance.h"

namespace engine::di {

class IInitializable;
class ITickable;

// The project-wide container: Engine::Current().Service<di::Container>(). Installers bind single
// instances; every component created from then on is injected just before its Awake when it is
// Injectable. Instances bound under IInitializable are initialised once after their install, those
// under ITickable ticked every frame.
class Container final : public EngineService, public Resolver {
 public:
  explicit Container(Engine& engine);
  ~Container() override;
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  // Runs the installers' bindings, then makes the eager instances and initialises, in binding order.
  template <std::derived_from<Installer>... I>
  void Install(I&... installers) {
    InstallAll({static_cast<Installer*>(&installers)...});
  }

  // Called by installers; eager instances and initialise hooks wait for the end of the install.
  template <class T>
  BindingBuilder<T, T> Bind() {
    bindings_.push_back(std::make_unique<Binding>());
    BindingBuilder<T, T> builder(*bindings_.back());
    builder.Construct();
    return builder;
  }

  // One new copy of the template for the bindings that take components from it.
  std::shared_ptr<TemplateInstance> NewTemplateInstance(const ObjectTemplate& source) {
    return std::make_shared<TemplateInstance>(source);
  }

  // Fills an object made outside the container (components are injected on their own).
  void InjectInto(Injectable& target) { target.Inject(*this); }
  template <class T>
  bool HasBinding(std::string_view id = {}) const {
    return static_cast<bool>(Find(typeid(T), id));
  }

 protected:
  void* ResolveRaw(std::type_index type, std::string_view id, bool required) override;

 private:
  struct Found {
    Binding* binding = nullptr;
    const Contract* contract = nullptr;
    explicit operator bool() const { return binding != nullptr; }
  };

  void InstallAll(const std::vector<Installer*>& installers);
  void ReportDuplicates(size_t first) const;
  void Complete(size_t first);
  void* Provide(const Found& found);
  Found Find(std::type_index type, std::string_view id) const;
  void Tick();

  Engine& engine_;
  EventToken createdHook_ = 0;
  EventToken tickHook_ = 0;
  std::vector<std::unique_ptr<Binding>> bindings_;
  std::vector<std::shared_ptr<Provider>> created_;  // in order of creation, released backwards
  std::vector<Found> resolving_;                    // the chain of requests being made, for cycles
  std::vector<Found> tickables_;
};

}  // namespace engine::di
