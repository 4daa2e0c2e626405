#pragma once
// The replay copy of a record that names its state machine (m_pStateMachine, shared by every
// copy) and keeps a slot for the machine's current state (m_dCurrentState): the copy remembers
// the state that is current now, and putting the copy back makes that state current again without
// Exit or Enter. A record without a machine keeps and puts back none.

namespace MachineStateCopy {

template <class Record>
Record Take(const Record& record) {
    Record copy = record;
    copy.m_dCurrentState = record.m_pStateMachine != nullptr ? record.m_pStateMachine->GetCurrentState() : nullptr;
    return copy;
}

template <class Record>
void PutBack(const Record& record) {
    if (record.m_pStateMachine != nullptr) record.m_pStateMachine->SetCurrentState(record.m_dCurrentState);
}

}  // namespace MachineStateCopy
