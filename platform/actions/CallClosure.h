#pragma once

#include <functional>
#include <utility>

#include "platform/actions/ActionInstant.h"

namespace platform {

// Calls a function object once; for the platform's own code, where no member function
// of a reference-counted object is at hand.
class CallClosure : public ActionInstant {
public:
    static CallClosure* create(std::function<void()> function);  // nullptr for an empty one

    CallClosure* reverse() const override { return create(mFunction); }  // the same call

protected:
    void execute() override { mFunction(); }

private:
    explicit CallClosure(std::function<void()> function) : mFunction(std::move(function)) {}

    std::function<void()> mFunction;
};

}  // namespace platform
