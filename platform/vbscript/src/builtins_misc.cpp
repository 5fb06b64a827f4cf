// Arrays, time, dialogs that write to the host's output, objects and Err.
#include <chrono>
#include <ctime>

#include "builtins.h"
#include "err_object.h"

namespace vbs::detail {

namespace {

Value arrayFn(Runtime&, Args a) {
    std::vector<Value> items(a.begin(), a.end());
    return makeArray(std::move(items));
}

Value bound(Args a, bool upper) {
    if (!a[0].isArray()) throw ScriptError(err::TypeMismatch);
    const ArrayData& arr = *a[0].rawArray();
    int32_t dim = optionalLong(a, 1, 1);
    if (dim < 1 || static_cast<size_t>(dim) > arr.upper.size()) throw ScriptError(err::SubscriptOutOfRange);
    return Value(upper ? arr.upper[static_cast<size_t>(dim) - 1] : 0);
}
Value uBoundFn(Runtime&, Args a) { return bound(a, true); }
Value lBoundFn(Runtime&, Args a) { return bound(a, false); }

// Local time as an OLE date (days since 1899-12-30).
Value nowFn(Runtime&, Args) {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    int y = local.tm_year + 1900, m = local.tm_mon + 1, d = local.tm_mday;
    int yy = y - (m <= 2);
    int era = (yy >= 0 ? yy : yy - 399) / 400;
    int yoe = yy - era * 400;
    int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    double days = era * 146097.0 + doe - 719468 + 25569;
    double seconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    return Value::date(days + seconds / 86400.0);
}

// Seconds since local midnight.
Value timerFn(Runtime&, Args) {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    double seconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + ms / 1000.0;
    return Value::single(static_cast<float>(seconds));
}

// Dialogs never block: the prompt goes to the host's output.
Value msgBoxFn(Runtime& rt, Args a) {
    rt.write(a[0].isNull() ? std::string("Null") : a[0].toString());
    return Value::integer(1);  // vbOK
}

Value inputBoxFn(Runtime& rt, Args a) {
    rt.write(a[0].isNull() ? std::string("Null") : a[0].toString());
    if (a.size() > 2 && !a[2].isEmpty()) return Value(a[2].toString());
    return Value("");
}

Value createObjectFn(Runtime& rt, Args a) { return Value(rt.createObject(a[0].toString())); }

Value errFn(Runtime& rt, Args) { return Value(Ref<Object>(rt.err.get())); }

}  // namespace

void addMiscBuiltins(std::vector<Builtin>& t) {
    t.insert(t.end(), {
        {"Array", 0, 1 << 16, arrayFn}, {"UBound", 1, 2, uBoundFn}, {"LBound", 1, 2, lBoundFn},
        {"Now", 0, 0, nowFn}, {"Timer", 0, 0, timerFn}, {"MsgBox", 1, 5, msgBoxFn},
        {"InputBox", 1, 7, inputBoxFn}, {"CreateObject", 1, 2, createObjectFn}, {"Err", 0, 0, errFn},
    });
}

}  // namespace vbs::detail
