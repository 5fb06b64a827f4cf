/*
 * Implements a dictionary that keeps its entries in insertion order in a vector and finds them
 * through a hash index from key text to position. Script access arrives through invoke, which
 * looks the key up with find and then reads, adds, renames or removes. The vector, the index and
 * the memory charge describe the same entries, so a change to one has to be made in all three.
 */
#include "dictionary.h"

#include <array>

#include "builtins.h"
#include "conversions.h"
#include "memory_use.h"
#include "member_names.h"
#include "runtime.h"

namespace vbs::detail {

namespace {
// The order is that of kNames, so a position in the table is also the member number invoke
// switches on.
enum Member { Add, Exists, Item, Items, Key, Keys, Remove, RemoveAll, Count, CompareMode };
constexpr std::array<std::string_view, 10> kNames = {"add", "exists", "item", "items", "key",
                                                      "keys", "remove", "removeall", "count", "comparemode"};

// In an assignment the new value counts as the last argument, so setting Item takes two.
void needArgs(Args args, size_t n) {
    if (args.size() != n) throw ScriptError(err::WrongArgumentCount);
}
}  // namespace

const void* Dictionary::memberTableKey() const { return &kNames; }

int Dictionary::findMember(std::string_view lowerName) const {
    return memberIndex(kNames, lowerName);
}

int Dictionary::defaultMember() const { return Item; }

// The first letter keeps kinds apart: the string "1" gives "s1" and the number 1 gives "n1".
// Numbers go through 15 digits, so 0.1 + 0.2 and 0.3 are one key. Null and arrays cannot be keys,
// and since every lookup comes through here, even Exists raises the error for them.
std::string Dictionary::keyText(const Value& key) const {
    const Value& k = key.deref();
    switch (k.type()) {
    case VarType::String: return "s" + (compareMode_ == 0 ? k.rawString() : toLower(k.rawString()));
    case VarType::Object: return "o" + std::to_string(reinterpret_cast<uintptr_t>(k.rawObject()));
    case VarType::Empty: return "e";
    case VarType::Null: throw ScriptError(err::InvalidUseOfNull);
    case VarType::Array: throw ScriptError(err::TypeMismatch);
    default: return "n" + formatDouble(k.toDouble());
    }
}

int Dictionary::find(const Value& key) const {
    auto it = index_.find(keyText(key));
    return it == index_.end() ? -1 : it->second;
}

// The size is worked out again on removal instead of being stored, so both times it must be
// measured on a text fresh from keyText.
size_t Dictionary::entryBytes(const std::string& keyText) {
    // The entry, and the index's node with its copy of the key text.
    return sizeof(Entry) + sizeof(std::pair<const std::string, int>) + 2 * sizeof(void*) + keyText.capacity() +
           2 * kBlockOverhead;
}

// The key must not be present yet: emplace would keep the old position while the vector gained a
// second entry.
void Dictionary::add(Runtime& rt, const Value& key, const Value& item) {
    checkSize(entries_.size() + 1);  // its Keys and Items are arrays
    std::string text = keyText(key);
    // Charged before either container changes, so a failure here leaves them as they were; also
    // before the text is moved away.
    entriesMemory_.add(*rt.memory, entryBytes(text));
    index_.emplace(std::move(text), static_cast<int>(entries_.size()));
    entries_.push_back({key.deref(), item});
}

void Dictionary::removeAt(int index) {
    // Made first, because it needs the key that the erase below destroys.
    const std::string text = keyText(entries_[index].key);
    entriesMemory_.remove(entryBytes(text));
    index_.erase(text);
    entries_.erase(entries_.begin() + index);
    // Later entries have moved down one place, so their positions follow: with position 1 removed,
    // 2 becomes 1. This makes removal linear in the number of entries.
    for (auto& [text, pos] : index_)
        if (pos > index) --pos;
}

Value Dictionary::invoke(Runtime& rt, int member, Access access, Args args) {
    if (access != Access::Get) {
        if (args.empty()) throw ScriptError(err::WrongArgumentCount);
        const Value& value = args.back();
        switch (member) {
        case Item: {
            needArgs(args, 2);
            // Set stores the object itself, a plain assignment its default value. That value is
            // fetched before the lookup, so the position found cannot go stale if fetching it
            // changes this dictionary.
            Value stored = access == Access::Set ? value : (value.isObject() ? rt.defaultValue(value) : value);
            int i = find(args[0]);
            if (i < 0) add(rt, args[0], stored);
            else entries_[i].item = stored;
            return {};
        }
        case Key: {
            needArgs(args, 2);
            int i = find(args[0]);
            if (i < 0) throw ScriptError(err::ElementNotFound);
            // The old key is still in the index, so renaming a key to itself raises KeyExists too.
            if (find(value) >= 0) throw ScriptError(err::KeyExists);
            Value item = entries_[i].item;
            const std::string oldText = keyText(entries_[i].key);
            std::string newText = keyText(value);
            entriesMemory_.add(*rt.memory, entryBytes(newText));
            entriesMemory_.remove(entryBytes(oldText));
            index_.erase(oldText);
            entries_[i].key = value;
            // The same position is used again, so a renamed entry keeps its place in the order.
            index_.emplace(std::move(newText), i);
            return {};
        }
        case CompareMode:
            // The index holds texts made under the current mode; with entries present, a new mode
            // would stop some keys from being found.
            if (!entries_.empty()) throw ScriptError(err::InvalidCall);
            compareMode_ = value.toLong();
            return {};
        default:
            throw ScriptError(err::NoSuchMember);
        }
    }
    switch (member) {
    case Add:
        needArgs(args, 2);
        if (find(args[0]) >= 0) throw ScriptError(err::KeyExists);
        add(rt, args[0], args[1]);
        return {};
    case Exists:
        needArgs(args, 1);
        return Value(find(args[0]) >= 0);
    case Item: {
        needArgs(args, 1);
        // Reading a missing key adds it with an Empty item, as VBScript does.
        int i = find(args[0]);
        if (i < 0) {
            add(rt, args[0], Value());
            return {};
        }
        return entries_[i].item;
    }
    case Items: {
        std::vector<Value> items;
        for (auto& e : entries_) items.push_back(e.item);
        // A new array of the values at this moment; Keys uses the same order, so equal positions
        // belong together.
        return makeArray(std::move(items));
    }
    case Keys: {
        std::vector<Value> keys;
        for (auto& e : entries_) keys.push_back(e.key);
        return makeArray(std::move(keys));
    }
    case Remove: {
        needArgs(args, 1);
        int i = find(args[0]);
        if (i < 0) throw ScriptError(err::ElementNotFound);
        removeAt(i);
        return {};
    }
    case RemoveAll:
        // The compare mode is kept.
        entries_.clear();
        index_.clear();
        entriesMemory_.clear();
        return {};
    case Count:
        return Value(static_cast<int32_t>(entries_.size()));
    case CompareMode:
        return Value(compareMode_);
    default:
        throw ScriptError(err::NoSuchMember);
    }
}

bool Dictionary::enumerate(std::vector<Value>& items) {
    // For Each over a dictionary yields its keys, not its items.
    for (auto& e : entries_) items.push_back(e.key);
    return true;
}

// Only the entries hold values; the index has just texts and positions.
void Dictionary::handOverValues(NestedValues& nested) noexcept {
    for (Entry& e : entries_) {  // an entry frees its item first, then its key
        nested.take(e.item);
        nested.take(e.key);
    }
}

}  // namespace vbs::detail
