/*
 * Calls a member function without arguments on its bound object; create() binds the two and
 * execute() makes the call.
 */
#pragma once

#include "platform/actions/BoundCall.h"
#include "platform/base/Handlers.h"

namespace platform {

// Calls handler() on target once.
class CallFunc : public BoundCall<CallHandler> {
public:
    static CallFunc* create(Ref* target, CallHandler handler) { return bind<CallFunc>(target, handler); }

    CallFunc* reverse() const override { return create(callee(), handler()); }  // the same call

protected:
    // Needs no null check, since bind() makes no action without both callee and handler.
    void execute() override { (callee()->*handler())(); }

private:
    friend class BoundCall<CallHandler>;
    using BoundCall::BoundCall;
};

}  // namespace platform
