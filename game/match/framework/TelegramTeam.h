#pragma once
// A side as the broadcast groups see it: its member list in list order (the keeper included) and
// its keeper. The team layer implements it; the match controller hands the dispatcher the two sides
// of the running match.

class MyBaseGameEntity;

class TelegramTeam {
public:
    virtual int MemberCount() const = 0;
    // The member at `index` of the live list (0 <= index < MemberCount()).
    virtual MyBaseGameEntity* Member(int index) const = 0;
    virtual const MyBaseGameEntity* GoalKeeperEntity() const = 0;

protected:
    ~TelegramTeam() = default;
};
