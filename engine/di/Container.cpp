/*
 * Turns bindings into instances and drives them. An install adds its bindings first and makes or
 * initialises instances only afterwards, so an installer may bind something before the things it
 * depends on. Requests, eager creation, initialisation and ticking all pass through Provide(),
 * which detects cycles with resolving_ and notes new instances in created_ for release in reverse.
 * Two engine hooks keep it running: one injects new components, the other calls Tick().
 */
#include "engine/di/Container.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/di/TypeName.h"

namespace engine::di {

namespace {
// For Describe(typeid(float), "speed") this gives: float with id "speed".
std::string Describe(std::type_index type, std::string_view id) {
  std::string text = TypeName(type);
  if (!id.empty()) text += " with id \"" + std::string(id) + "\"";
  return text;
}
}  // namespace

Container::Container(Engine& engine) : engine_(engine) {
  // Both hooks capture this, so the destructor must remove them before any member goes away.
  createdHook_ = engine_.ComponentCreated().Subscribe([this](Component& component) {
    if (auto* target = dynamic_cast<Injectable*>(&component)) target->Inject(*this);
  });
  tickHook_ = engine_.AddPhaseHook(FramePhase::Update, [this] { Tick(); });
}

Container::~Container() {
  engine_.ComponentCreated().Unsubscribe(createdHook_);
  engine_.RemovePhaseHook(FramePhase::Update, tickHook_);
  tickables_.clear();
  // Later instances may use earlier ones until they go.
  for (auto it = created_.rbegin(); it != created_.rend(); ++it) (*it)->Release();
}

void Container::InstallAll(const std::vector<Installer*>& installers) {
  // Marks where this install begins: with 5 bindings present and 3 added, only indices 5 to 7 are
  // completed, so instances of earlier installs are not initialised again.
  const size_t first = bindings_.size();
  for (Installer* installer : installers) installer->InstallBindings(*this);
  ReportDuplicates(first);
  Complete(first);
}

void Container::ReportDuplicates(size_t first) const {
  for (size_t i = first; i < bindings_.size(); ++i)
    for (const Contract& contract : bindings_[i]->contracts)
      if (Find(contract.type, bindings_[i]->id).binding != bindings_[i].get())
        Log::Error("Duplicate binding for " + Describe(contract.type, bindings_[i]->id) + "; the first one is kept");
}

void Container::Complete(size_t first) {
  // Read once, so bindings added while instances are being made are not part of this pass. The
  // Binding references stay valid even then, since the vector holds pointers.
  const size_t end = bindings_.size();
  for (size_t i = first; i < end; ++i) {
    Binding& binding = *bindings_[i];
    // Any contract would do here, because only the creation matters and the returned pointer is
    // dropped.
    if (binding.eager) Provide(Found{&binding, &binding.contracts.front()});
  }
  for (size_t i = first; i < end; ++i) {
    Binding& binding = *bindings_[i];
    // Found points into the binding's contracts, so a binding must not be given further contracts
    // once it is listed here.
    if (const Contract* tick = binding.Find(typeid(ITickable))) tickables_.push_back(Found{&binding, tick});
    if (const Contract* init = binding.Find(typeid(IInitializable)))
      if (void* object = Provide(Found{&binding, init}))
        static_cast<IInitializable*>(object)->Initialize();
  }
}

void* Container::ResolveRaw(std::type_index type, std::string_view id, bool required) {
  const Found found = Find(type, id);
  if (!found) {
    // Only a missing binding depends on required; a cycle is logged for TryResolve() too.
    if (required) Log::Error("No binding for " + Describe(type, id));
    return nullptr;
  }
  return Provide(found);
}

void* Container::Provide(const Found& found) {
  Provider& provider = *found.binding->provider;
  // True only during construction, not during Inject(). If A's constructor asks for B and B's asks
  // for A, the log shows A -> B -> A and the inner request gets null.
  if (provider.IsCreating()) {
    std::string chain;
    for (const Found& step : resolving_) chain += Describe(step.contract->type, step.binding->id) + " -> ";
    Log::Error("Dependency cycle: " + chain + Describe(found.contract->type, found.binding->id));
    return nullptr;
  }
  const bool existed = provider.IsCreated();
  resolving_.push_back(found);
  void* concrete = provider.Get(*this);
  resolving_.pop_back();
  // Recorded after Get() returns, so a dependency made inside it is listed before its user and
  // released after it. Providers that report the same state before and after, such as those for
  // borrowed instances or scene components, are not recorded.
  if (!existed && provider.IsCreated()) created_.push_back(found.binding->provider);
  // The provider's pointer is to the concrete type; the cast moves it to the contract's base,
  // which can lie at another address.
  return concrete ? found.contract->cast(concrete) : nullptr;
}

Container::Found Container::Find(std::type_index type, std::string_view id) const {
  // The id must match exactly, and the earliest binding wins.
  for (const auto& binding : bindings_) {
    if (binding->id != id) continue;
    if (const Contract* contract = binding->Find(type)) return Found{binding.get(), contract};
  }
  return {};
}

void Container::Tick() {
  // Instances bound while ticking start on the next frame.
  const size_t count = tickables_.size();
  for (size_t i = 0; i < count; ++i) {
    // Copied, because a tick that installs more bindings can reallocate the vector.
    const Found tickable = tickables_[i];
    // Asked for again each frame, so a scene component is picked up after a reload and skipped
    // while absent.
    if (void* object = Provide(tickable)) static_cast<ITickable*>(object)->Tick();
  }
}

}  // namespace engine::di
