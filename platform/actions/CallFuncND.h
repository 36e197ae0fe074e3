#pragma once

#include "platform/actions/BoundCall.h"
#include "platform/base/Handlers.h"

namespace platform {

// Calls handler(node, data) on target once, with the node the action runs on and the
// data word given at creation (not owned).
class CallFuncND : public BoundCall<NodeDataHandler> {
public:
    static CallFuncND* create(Ref* target, NodeDataHandler handler, void* data) {
        return bind<CallFuncND>(target, handler, data);
    }

    CallFuncND* reverse() const override { return create(callee(), handler(), mData); }  // the same call

protected:
    void execute() override { (callee()->*handler())(mTarget, mData); }

private:
    friend class BoundCall<NodeDataHandler>;
    CallFuncND(Ref* target, NodeDataHandler handler, void* data) : BoundCall(target, handler), mData(data) {}

    void* mData;
};

}  // namespace platform
