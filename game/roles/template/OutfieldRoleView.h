#pragma once
// What a view of the match from outside (the headless runner's stand trace) reads of an outfield
// footballer without knowing his role class: the role's rules type (CenterBackRules for
// CenterBack) and the type of the role state he is in.

#include <typeinfo>

class OutfieldRoleView {
public:
    virtual const std::type_info& RulesType() const = 0;
    // None without a role machine or a current state.
    virtual const std::type_info* CurrentRoleStateType() const = 0;

protected:
    ~OutfieldRoleView() = default;
};
