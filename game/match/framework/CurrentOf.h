#pragma once
// Which value of a kind the framework reaches as the current match's: `defaultValue` until Use
// points it at the running match record's. The logic clock, the entity registry and the telegrams'
// dispatcher are each reached so. Each keeps its default value itself, as an inline variable of its
// own class, so that it is made before the entities defined after it at start-up register in it;
// the pointer needs no start-up code.

template <class T, T& defaultValue>
class CurrentOf {
public:
    static T& Get() { return *current; }
    static void Use(T& value) { current = &value; }

private:
    static inline T* current = &defaultValue;
};
