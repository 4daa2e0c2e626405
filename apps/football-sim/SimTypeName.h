#pragma once
// The name a type is declared with, without its namespaces and template arguments:
// "OutfieldRoleStates::GameStartState<OutfieldRole<CenterBackRules> >" is "GameStartState".

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace footballsim {

inline std::string DeclaredName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           std::free);
    std::string name = status == 0 && demangled != nullptr ? demangled.get() : type.name();
    name = name.substr(0, name.find('<'));
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace footballsim
