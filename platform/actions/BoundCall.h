#pragma once

#include "platform/actions/ActionInstant.h"
#include "platform/base/RefPtr.h"

namespace platform {

// The part that the callback actions share: a member function bound to the object it is
// called on, which stays retained while the action lives.
template <class Handler>
class BoundCall : public ActionInstant {
protected:
    BoundCall(Ref* callee, Handler handler) : mCallee(callee), mHandler(handler) {}

    // A new autoreleased T(callee, handler, extra...), or nullptr without callee or handler.
    template <class T, class... Extra>
    static T* bind(Ref* callee, Handler handler, Extra... extra) {
        if (!callee || !handler) return nullptr;
        return autoreleased(new T(callee, handler, extra...));
    }

    Ref* callee() const { return mCallee.get(); }
    Handler handler() const { return mHandler; }

private:
    RefPtr<Ref> mCallee;
    Handler mHandler;
};

}  // namespace platform
