#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/di/Provider.h"

namespace engine::di {

// One type the binding answers to, with the pointer adjustment from the concrete object to it.
struct Contract {
  std::type_index type;
  void* (*cast)(void* concrete);
};

// The record the container keeps for one Bind<>() call: under which types and id it answers, and
// the provider of its single instance.
struct Binding {
  std::vector<Contract> contracts;
  std::string id;
  std::string concreteName;
  std::shared_ptr<Provider> provider;
  bool eager = false;

  const Contract* Find(std::type_index type) const {
    for (const Contract& contract : contracts)
      if (contract.type == type) return &contract;
    return nullptr;
  }
};

}  // namespace engine::di
