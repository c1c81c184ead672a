#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/di/Binding.h"
#include "engine/di/ConstructProvider.h"
#include "engine/di/InstanceProvider.h"
#include "engine/di/SceneComponentProvider.h"
#include "engine/di/TemplateComponentProvider.h"
#include "engine/di/TemplateInstance.h"
#include "engine/di/TypeName.h"
#include "engine/di/UnboundProvider.h"

namespace engine::di {

// Shapes the binding made by Container::Bind<>(); each call updates it at once:
//   container.Bind<IFoo>().To<Foo>().Eager();
//   container.Bind<GameUiManager>().As<IInitializable, ITickable>().Eager();
//   container.Bind<Effects>().FromComponentIn(container.NewTemplateInstance(effectsTemplate));
//   container.Bind<float>().WithId("speed").FromValue(2.5f);
//   container.Bind<LevelManager>().FromComponentInScene();
// Every binding is one cached instance, made on the first request unless it is Eager().
template <class Concrete, class... Contracts>
class BindingBuilder {
  static_assert(((std::is_same_v<Contracts, Concrete> || std::is_base_of_v<Contracts, Concrete>) && ...),
                "the bound type must derive from each contract");

 public:
  explicit BindingBuilder(Binding& binding) : binding_(binding) {
    binding_.concreteName = TypeName(typeid(Concrete));
    binding_.contracts = {Contract{typeid(Contracts), &Cast<Contracts>}...};
  }

  // Made as Impl (constructed by the container) from here on.
  template <class Impl>
  BindingBuilder<Impl, Contracts...> To() {
    BindingBuilder<Impl, Contracts...> next(binding_);
    next.Construct();
    return next;
  }
  // Also answers to these types (bases of the bound type).
  template <class... More>
  BindingBuilder<Concrete, Contracts..., More...> As() {
    return BindingBuilder<Concrete, Contracts..., More...>(binding_);
  }
  BindingBuilder& WithId(std::string id) {
    binding_.id = std::move(id);
    return *this;
  }
  // Made when the install completes instead of on the first request.
  BindingBuilder& Eager() {
    binding_.eager = true;
    return *this;
  }
  // An object that lives elsewhere and outlives the container.
  BindingBuilder& FromInstance(Concrete& instance) {
    binding_.provider = std::make_shared<InstanceProvider<Concrete>>(instance);
    return *this;
  }
  // A copy the container keeps (settings, numbers, strings).
  BindingBuilder& FromValue(Concrete value) {
    binding_.provider = std::make_shared<InstanceProvider<Concrete>>(std::make_unique<Concrete>(std::move(value)));
    return *this;
  }
  // The component of this type in a new template copy (see Container::NewTemplateInstance).
  BindingBuilder& FromComponentIn(std::shared_ptr<TemplateInstance> instance) {
    binding_.provider = std::make_shared<TemplateComponentProvider<Concrete>>(std::move(instance));
    return *this;
  }

  // The live component of this type in the loaded scenes, found again after its scene reloads.
  BindingBuilder& FromComponentInScene() {
    binding_.provider = std::make_shared<SceneComponentProvider<Concrete>>();
    return *this;
  }

  void Construct() {
    if constexpr (std::is_abstract_v<Concrete>) {
      binding_.provider = std::make_shared<UnboundProvider>(binding_.concreteName);
    } else if constexpr (std::is_constructible_v<Concrete, Resolver&> || std::is_default_constructible_v<Concrete>) {
      binding_.provider = std::make_shared<ConstructProvider<Concrete>>();
    } else {
      binding_.provider = std::make_shared<UnboundProvider>(binding_.concreteName);
    }
  }

 private:
  template <class Contract>
  static void* Cast(void* concrete) {
    return static_cast<Contract*>(static_cast<Concrete*>(concrete));
  }

  Binding& binding_;
};

}  // namespace engine::di
