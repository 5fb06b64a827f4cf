// Scripting.Dictionary: keys and items in insertion order.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "vbscript/object.h"

namespace vbs::detail {

class Dictionary : public Object {
public:
    std::string_view typeName() const override { return "Dictionary"; }
    const void* memberTableKey() const override;
    int findMember(std::string_view lowerName) const override;
    int defaultMember() const override;
    Value invoke(Runtime& rt, int member, Access access, Args args) override;
    bool enumerate(std::vector<Value>& items) override;

protected:
    void handOverValues(NestedValues& nested) noexcept override;

private:
    // Equal keys give equal texts: numbers by value, strings by text (or
    // lower-case text with CompareMode 1), objects by identity.
    std::string keyText(const Value& key) const;
    int find(const Value& key) const;
    void add(Runtime& rt, const Value& key, const Value& item);
    void removeAt(int index);
    // What an entry whose key has `keyText` takes, index included.
    static size_t entryBytes(const std::string& keyText);

    struct Entry {
        Value key;
        Value item;
    };
    std::vector<Entry> entries_;
    std::unordered_map<std::string, int> index_;
    int compareMode_ = 0;
    MemoryCharge entriesMemory_;  // the entries, charged as they come
};

}  // namespace vbs::detail
