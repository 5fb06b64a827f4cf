// Instances of classes declared in a script (Class ... End Class).
#pragma once

#include <memory>
#include <vector>

#include "ast.h"
#include "vbscript/object.h"

namespace vbs::detail {

class Runtime;

class ClassInstance : public Object {
public:
    ClassInstance(Runtime& rt, const ClassDecl& cls, std::weak_ptr<int> runtimeAlive);

    const ClassDecl& decl() const { return cls_; }
    std::vector<Value>& fields() { return fields_; }

    std::string_view typeName() const override { return cls_.name; }
    // Instances of one declaration return the same address, so the key stands for the class and
    // not the instance.
    const void* memberTableKey() const override { return &cls_; }
    int findMember(std::string_view lowerName) const override;
    int defaultMember() const override { return cls_.defaultMember; }
    Value invoke(Runtime& rt, int member, Access access, Args args) override;

protected:
    bool lastReferenceGone() noexcept override;
    void handOverValues(NestedValues& nested) noexcept override;

private:
    Runtime& rt_;
    // Held by reference, so the declaration must outlive its instances.
    const ClassDecl& cls_;
    // Sized once in the constructor; ClassMember::field indexes it.
    std::vector<Value> fields_;
    // Once this has expired, lastReferenceGone skips Class_Terminate and leaves rt_ untouched.
    std::weak_ptr<int> runtimeAlive_;
};

}  // namespace vbs::detail
