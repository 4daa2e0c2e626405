#pragma once
// How a snapshot copies a record and puts it back: by the record's own copy form (Snapshot) and
// ResumeStateAndStaticData where the record has them. A record that has no copy form of its own
// yet is copied as the value it is; when it names its state machine and a slot for the machine's
// current state, that state is kept and put back with it (MachineStateCopy), as a record's own
// copy form would.

#include <concepts>

#include "game/match/framework/MachineStateCopy.h"

namespace RecordCopy {

template <class Record>
concept HasOwnCopyForm = requires(const Record& record) {
    { record.Snapshot() } -> std::same_as<Record>;
};

template <class Record>
concept HasOwnResume = requires(const Record& record) { record.ResumeStateAndStaticData(); };

template <class Record>
concept NamesItsMachine = requires(Record& record) {
    record.m_dCurrentState = record.m_pStateMachine->GetCurrentState();
};

template <class Record>
Record Take(const Record& record) {
    if constexpr (HasOwnCopyForm<Record>) {
        return record.Snapshot();
    } else if constexpr (NamesItsMachine<Record>) {
        return MachineStateCopy::Take(record);
    } else {
        return record;
    }
}

// Makes `live` the copy again and lets it put back what it keeps outside itself.
template <class Record>
void Resume(Record& live, const Record& copy) {
    live = copy;
    if constexpr (HasOwnResume<Record>) {
        live.ResumeStateAndStaticData();
    } else if constexpr (NamesItsMachine<Record>) {
        MachineStateCopy::PutBack(live);
    }
}

}  // namespace RecordCopy
