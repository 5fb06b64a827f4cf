// Objects the host implements in C++ and scripts create with CreateObject.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "vbscript/object.h"

namespace vbs {

class HostObject;

// The member table of one kind of host object: properties (get, let, set)
// and methods, found by case-insensitive name. Build it once, share it (it
// is immutable once objects use it) between objects and interpreters.
class HostClass {
public:
    using Getter = std::function<Value(HostObject& self, Args args)>;
    using Setter = std::function<void(HostObject& self, Args args, const Value& value)>;
    using Method = std::function<Value(HostObject& self, Args args)>;

    explicit HostClass(std::string typeName) : typeName_(std::move(typeName)) {}

    // Each call adds to the member of that name, creating it when new. A
    // getter registered with `takesArgs` false is called without arguments
    // and `obj.P(i)` indexes what it returns, as VBScript does with
    // properties that have no parameters.
    HostClass& get(std::string_view name, Getter fn, bool takesArgs = true);
    HostClass& let(std::string_view name, Setter fn);
    HostClass& set(std::string_view name, Setter fn);
    HostClass& method(std::string_view name, Method fn);
    // The member `obj(args)` and `x = obj` use.
    HostClass& defaultMember(std::string_view name);

    const std::string& typeName() const { return typeName_; }
    int find(std::string_view name) const;  // any case; -1 when absent
    int defaultId() const { return default_; }
    bool takesNoArgs(int member) const;
    Value invoke(HostObject& self, int member, Access access, Args args) const;

private:
    struct Member {
        std::string name;
        Getter get;
        bool getTakesArgs = false;
        Setter let;
        Setter set;
        Method method;
    };
    Member& member(std::string_view name);

    std::string typeName_;
    std::vector<Member> members_;
    std::unordered_map<std::string, int> byLowerName_;
    int default_ = -1;
};

// Base of host objects. Derive to hold the object's C++ state; the
// callbacks of its HostClass receive it as `HostObject&`.
class HostObject : public Object {
public:
    explicit HostObject(std::shared_ptr<const HostClass> cls) : class_(std::move(cls)) {}
    const HostClass& hostClass() const { return *class_; }

    std::string_view typeName() const override { return class_->typeName(); }
    const void* memberTableKey() const override { return class_.get(); }
    int findMember(std::string_view lowerName) const override { return class_->find(lowerName); }
    int defaultMember() const override { return class_->defaultId(); }
    Value invoke(detail::Runtime& rt, int member, Access access, Args args) override;

private:
    std::shared_ptr<const HostClass> class_;
};

// Typed front of HostClass for objects of class T (derived from HostObject):
//   auto cls = HostClassOf<State>("State")
//       .get("Point", [](State& s) { return Value(s.point); })
//       .let("Point", [](State& s, const Value& v) { s.point = v.toLong(); })
//       .method("Bet", [](State& s, Args a) { ...; return Value(); })
//       .share();
template <class T>
class HostClassOf {
public:
    explicit HostClassOf(std::string typeName) : cls_(std::make_shared<HostClass>(std::move(typeName))) {}

    // fn: Value(T&). The callables are stored as they are (one indirection per call).
    template <class F>
    HostClassOf& get(std::string_view name, F fn) {
        cls_->get(name, [fn = std::move(fn)](HostObject& o, Args) { return Value(fn(static_cast<T&>(o))); }, false);
        return *this;
    }
    // fn: Value(T&, Args): a property with parameters, obj.P(i).
    template <class F>
    HostClassOf& getIndexed(std::string_view name, F fn) {
        cls_->get(name, [fn = std::move(fn)](HostObject& o, Args a) { return Value(fn(static_cast<T&>(o), a)); });
        return *this;
    }
    // fn: void(T&, const Value&)
    template <class F>
    HostClassOf& let(std::string_view name, F fn) {
        cls_->let(name, [fn = std::move(fn)](HostObject& o, Args, const Value& v) { fn(static_cast<T&>(o), v); });
        return *this;
    }
    // fn: void(T&, const Value&), for `Set obj.P = other`
    template <class F>
    HostClassOf& set(std::string_view name, F fn) {
        cls_->set(name, [fn = std::move(fn)](HostObject& o, Args, const Value& v) { fn(static_cast<T&>(o), v); });
        return *this;
    }
    // fn: Value(T&, Args)
    template <class F>
    HostClassOf& method(std::string_view name, F fn) {
        cls_->method(name, [fn = std::move(fn)](HostObject& o, Args a) { return Value(fn(static_cast<T&>(o), a)); });
        return *this;
    }
    HostClassOf& defaultMember(std::string_view name) { cls_->defaultMember(name); return *this; }
    std::shared_ptr<const HostClass> share() const { return cls_; }

private:
    std::shared_ptr<HostClass> cls_;
};

}  // namespace vbs
