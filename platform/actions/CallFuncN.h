#pragma once

#include "platform/actions/BoundCall.h"
#include "platform/base/Handlers.h"

namespace platform {

// Calls handler(node) on target once, with the node the action runs on.
class CallFuncN : public BoundCall<NodeHandler> {
public:
    static CallFuncN* create(Ref* target, NodeHandler handler) { return bind<CallFuncN>(target, handler); }

    CallFuncN* reverse() const override { return create(callee(), handler()); }  // the same call

protected:
    void execute() override { (callee()->*handler())(mTarget); }

private:
    friend class BoundCall<NodeHandler>;
    using BoundCall::BoundCall;
};

}  // namespace platform
