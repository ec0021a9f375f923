#pragma once

#include <functional>
#include <utility>

namespace Corvane::Sim {

// One fork of a decision chain: the validator answers 0 for the left branch or 1 for the right one.
template <class T, class U> class Branch {
public:
    using Validator = std::function<int(T, U)>;
    using Decision = std::function<bool(T, U)>;

    static Branch Create(Validator fork) {
        Branch branch;
        branch.validator = std::move(fork);
        return branch;
    }

    Branch& Left(Decision decision) {
        left = std::move(decision);
        return *this;
    }

    Branch& Right(Decision decision) {
        right = std::move(decision);
        return *this;
    }

    bool Validate(T t, U u) const { return validator(t, u) == 0 ? left(t, u) : right(t, u); }

private:
    static bool No(T, U) { return false; }

    Validator validator;
    Decision left = No;
    Decision right = No;
};

}  // namespace Corvane::Sim
