/*
 * Gives scripts a regular expression object on top of std::regex. Writing a property drops the
 * compiled regex; the next Test, Execute or Replace rebuilds it through regex(), which also
 * records the matcher chosen and whether the pattern is small. The three methods then pass their
 * search loop to match(), which uses that record and the text's length to pick the caller's stack
 * or a large-stack thread, so regex() has to run before match(). Execute returns objects that own
 * copies of the matched text and so depend on neither the subject nor the regex afterwards.
 */
#include "regexp.h"

#include <pthread.h>

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "characters.h"
#include "conversions.h"
#include "member_names.h"
#include "memory_use.h"
#include "runtime.h"

namespace vbs::detail {

namespace {

constexpr int32_t kRegexSyntaxError = 5017;     // "Syntax error in regular expression"
constexpr int32_t kRegexUnexpectedQuantifier = 5020;

// std::regex works by recursion. Its breadth-first matcher (libstdc++'s
// polynomial mode, which gives the same matches as the backtracking one)
// recurses as deep as the pattern is large, the backtracking one, needed for
// back-references, as deep as the text is long. Anything beyond a short
// pattern on a short text runs on a thread of its own with a large stack;
// a back-reference pattern on a too long text is refused.
constexpr size_t kInlinePattern = 30;
// Counts only for back-reference patterns; the breadth-first matcher's depth does not grow with
// the text.
constexpr size_t kInlineSubject = 2000;
constexpr size_t kMaxBacktrackingSubject = 200000;
constexpr size_t kLargeStack = size_t{512} << 20;

// Blocks until `work` has finished, on whichever stack it ran. That is why the callers' lambdas
// may capture locals by reference and use the runtime: the calling thread does nothing else
// meanwhile.
void runWithRoom(bool inline_, const std::function<void()>& work) {
    if (inline_) {
        work();
        return;
    }
    // Lives on the caller's stack, which is enough because the join below comes before the return.
    struct Job {
        const std::function<void()>* work;
        std::exception_ptr failure;
    } job{&work, nullptr};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, kLargeStack);
    pthread_t thread;
    auto body = [](void* p) -> void* {
        auto* j = static_cast<Job*>(p);
        // An exception leaving a thread's start function would end the process, so it is stored
        // here and thrown again on the calling thread after the join.
        try {
            (*j->work)();
        } catch (...) {
            j->failure = std::current_exception();
        }
        return nullptr;
    };
    int started = pthread_create(&thread, &attr, body, &job);
    pthread_attr_destroy(&attr);
    // No thread exists in this case, so there is nothing to join and `work` has not run.
    if (started != 0) throw ScriptError(err::OutOfMemory);
    pthread_join(thread, nullptr);
    if (job.failure) std::rethrow_exception(job.failure);
}

// Serves both compiling and matching. A misplaced quantifier has its own script error, exhausted
// matcher resources become "Out of memory", and every other code counts as a syntax error.
[[noreturn]] void regexFailure(const std::regex_error& e) {
    if (e.code() == std::regex_constants::error_badrepeat)
        throw ScriptError(kRegexUnexpectedQuantifier, "Unexpected quantifier");
    if (e.code() == std::regex_constants::error_complexity || e.code() == std::regex_constants::error_stack)
        throw ScriptError(err::OutOfMemory);
    throw ScriptError(kRegexSyntaxError, "Syntax error in regular expression");
}

// An immutable collection with Count, Item (its default) and For Each.
class Collection : public Object {
public:
    // `name` is kept as a view, so its characters must outlive the collection; the callers here
    // pass string literals.
    Collection(std::string_view name, std::vector<Value> items) : name_(name), items_(std::move(items)) {}
    std::string_view typeName() const override { return name_; }
    const void* memberTableKey() const override { return &kNames; }
    int findMember(std::string_view lower) const override {
        return memberIndex(kNames, lower);
    }
    int defaultMember() const override { return 1; }
    Value invoke(Runtime&, int member, Access access, Args args) override {
        if (access != Access::Get) throw ScriptError(err::NoSuchMember);
        if (member == 0) return Value(static_cast<int64_t>(items_.size()));
        if (args.empty()) throw ScriptError(err::WrongArgumentCount);
        int32_t i = args[0].toLong();
        // Indexes run from 0 to Count - 1: with three items, 2 is the last accepted, and 3 or -1
        // raises InvalidCall. An empty collection refuses every index.
        if (i < 0 || static_cast<size_t>(i) >= items_.size()) throw ScriptError(err::InvalidCall);
        return items_[static_cast<size_t>(i)];
    }
    bool enumerate(std::vector<Value>& items) override {
        items = items_;
        return true;
    }

private:
    // The order is fixed by invoke, which takes 0 as Count and anything else as Item, and by
    // defaultMember, which answers 1.
    static constexpr std::array<std::string_view, 2> kNames = {"count", "item"};
    std::string_view name_;
    std::vector<Value> items_;
};

// One match, unchanged after construction. The sub-match collection is built once, so each read of
// SubMatches gives the same object.
class Match : public Object {
public:
    Match(std::string value, int32_t firstIndex, int32_t length, std::vector<Value> subMatches)
        : value_(std::move(value)), firstIndex_(firstIndex), length_(length),
          subMatches_(new Collection("ISubMatches", std::move(subMatches))) {}
    std::string_view typeName() const override { return "IMatch2"; }
    const void* memberTableKey() const override { return &kNames; }
    int findMember(std::string_view lower) const override {
        return memberIndex(kNames, lower);
    }
    int defaultMember() const override { return 0; }
    Value invoke(Runtime& rt, int member, Access access, Args args) override {
        if (access != Access::Get) throw ScriptError(err::NoSuchMember);
        switch (member) {
        case 0: return Value(value_);
        case 1: return Value(firstIndex_);
        case 2: return Value(length_);
        default: {
            // SubMatches(0) can arrive as a single call with arguments; the index is then applied
            // to the collection, while a call without arguments gets the collection itself.
            Value s(subMatches_);
            return args.empty() ? s : rt.indexValue(s, args);
        }
        }
    }

private:
    // The positions are the case numbers in invoke, so a new name needs its case at the same
    // place.
    static constexpr std::array<std::string_view, 4> kNames = {"value", "firstindex", "length", "submatches"};
    std::string value_;
    int32_t firstIndex_;
    int32_t length_;
    Ref<Object> subMatches_;
};

class RegExp : public Object {
public:
    std::string_view typeName() const override { return "IRegExp2"; }
    const void* memberTableKey() const override { return &kNames; }
    int findMember(std::string_view lower) const override {
        return memberIndex(kNames, lower);
    }
    Value invoke(Runtime& rt, int member, Access access, Args args) override {
        if (access != Access::Get) {
            if (args.empty()) throw ScriptError(err::WrongArgumentCount);
            const Value& v = args.back();
            switch (member) {
            case Pattern: {
                std::string pattern = v.toString();
                // The new text and its charge are completed in locals before either member
                // changes, so an exception on the way leaves the old pattern with its old charge.
                MemoryCharge charge;
                charge.add(*rt.memory, pattern.capacity());
                pattern_ = std::move(pattern);
                patternMemory_ = std::move(charge);
                break;
            }
            case IgnoreCase: ignoreCase_ = v.toBool(); break;
            case Global: global_ = v.toBool(); break;
            case Multiline: multiline_ = v.toBool(); break;
            default: throw ScriptError(err::NoSuchMember);
            }
            // The pattern and the flags are fixed when a regex is compiled, so a changed setting
            // needs a new one. A malformed pattern is therefore reported at its first use, not at
            // the assignment.
            compiled_.reset();
            return {};
        }
        switch (member) {
        case Pattern: return Value(pattern_);
        case IgnoreCase: return Value(ignoreCase_);
        case Global: return Value(global_);
        case Multiline: return Value(multiline_);
        case Test: return test(text(args, 0));
        case Execute: return execute(rt, text(args, 0));
        default: return replace(rt, text(args, 0), replacementText(argAt(args, 1)));
        }
    }

private:
    // The enumerators follow the order of kNames; change both together.
    enum Member { Pattern, IgnoreCase, Global, Multiline, Test, Execute, Replace };
    static constexpr std::array<std::string_view, 7> kNames = {"pattern", "ignorecase", "global", "multiline",
                                                               "test", "execute", "replace"};

    static std::string text(Args args, size_t i) {
        const Value& v = argAt(args, i);
        if (v.isNull()) throw ScriptError(err::InvalidUseOfNull);
        return v.toString();
    }

    // The replacement arrives as a host method's text argument: True is "-1".
    static std::string replacementText(const Value& v) {
        if (v.isNull()) throw ScriptError(err::InvalidUseOfNull);
        if (v.type() == VarType::Boolean) return v.rawBool() ? "-1" : "0";
        return v.toString();
    }

    // Tries the breadth-first matcher first. Both a back-reference such as (a)\1 and a malformed
    // pattern such as (a make that attempt throw; the second compile accepts the former and fails
    // again on the latter, and that second error is the one reported. On failure compiled_ stays
    // null, so the next use tries again.
    const std::regex& regex() {
        if (!compiled_) {
            auto flags = std::regex::ECMAScript;
            if (ignoreCase_) flags |= std::regex::icase;
            if (multiline_) flags |= std::regex::multiline;
            // A brace rules out the short cut because counted repeats are expanded: a{5000} is 7
            // characters long but compiles to thousands of states.
            bool small = pattern_.size() <= kInlinePattern && pattern_.find('{') == std::string::npos;
            try {
                runWithRoom(small, [&] {
                    try {
                        compiled_ = std::make_unique<std::regex>(pattern_, flags | std::regex_constants::__polynomial);
                        backtracking_ = false;
                    } catch (const std::regex_error&) {
                        // Back-references need the backtracking matcher.
                        compiled_ = std::make_unique<std::regex>(pattern_, flags);
                        backtracking_ = true;
                    }
                });
            } catch (const std::regex_error& e) {
                regexFailure(e);
            }
            smallPattern_ = small;
        }
        return *compiled_;
    }

    // Runs a match of `re` on `s` where the stack has room for it.
    void match(const std::string& s, const std::function<void()>& work) {
        if (backtracking_ && s.size() > kMaxBacktrackingSubject) throw ScriptError(err::OutOfMemory);
        // A small pattern without back-references stays inline for any text. With one, up to 2000
        // bytes run inline, 2001 to 200000 on the large stack, and more was refused above. A
        // pattern that is not small always gets the thread.
        bool inline_ = smallPattern_ && (!backtracking_ || s.size() <= kInlineSubject);
        try {
            runWithRoom(inline_, work);
        } catch (const std::regex_error& e) {
            regexFailure(e);
        }
    }

    Value test(const std::string& s) {
        const std::regex& re = regex();
        bool found = false;
        match(s, [&] { found = std::regex_search(s, re); });
        return Value(found);
    }

    Value execute(Runtime& rt, const std::string& s) {
        const std::regex& re = regex();
        std::vector<Value> matches;
        match(s, [&] {
            // Character positions counted on from the last match, not from
            // the start of the text for every match.
            size_t countedBytes = 0, countedChars = 0;
            auto flags = std::regex_constants::match_default;
            // The iterator steps past empty matches by itself, so x* on "ab" ends after matches at
            // 0, 1 and 2.
            for (auto it = std::sregex_iterator(s.begin(), s.end(), re, flags); it != std::sregex_iterator(); ++it) {
                const std::smatch& m = *it;
                // Group 0 is the whole match, hence the start at 1. A group that took no part,
                // like (b) in (a)|(b) on "a", keeps its place as a default Value.
                std::vector<Value> subs;
                for (size_t i = 1; i < m.size(); ++i)
                    subs.push_back(m[i].matched ? rt.counted(Value(m[i].str())) : Value());
                size_t at = static_cast<size_t>(m.position(0));
                countedChars += charCount(std::string_view(s).substr(countedBytes, at - countedBytes));
                // Set to the match's start, not its end, so the match's own characters are counted
                // next time. For c in "abcabc": "ab" gives 2, then "cab" adds 3, making 5.
                countedBytes = at;
                int32_t first = static_cast<int32_t>(countedChars);
                std::string value = m.str(0);
                int32_t length = static_cast<int32_t>(charCount(value));
                checkSize(matches.size() + 1);
                // The match with its SubMatches, and its place in the collection.
                const size_t bytes = 2 * kObjectBytes + value.capacity() + subs.size() * sizeof(Value) + sizeof(Value);
                // `value` and `subs` are moved away here, so their sizes had to be taken before.
                Ref<Object> found(new Match(std::move(value), first, length, std::move(subs)));
                found->memory().add(*rt.memory, bytes);
                matches.emplace_back(std::move(found));
                if (!global_) break;
            }
        });
        // Outside the lambda, so the interrupt check runs on the script's own thread, at most once
        // per call.
        rt.poll();
        return Value(Ref<Object>(new Collection("IMatchCollection2", std::move(matches))));
    }

    Value replace(Runtime& rt, const std::string& s, const std::string& with) {
        const std::regex& re = regex();
        std::string out;
        match(s, [&] {
            // End of the last replaced match. Replacing \d by # in "a1b2" copies "a", adds #, sets
            // this to 2, then copies "b" and adds #; without Global the rest, "b2", is copied
            // unchanged.
            size_t done = 0;
            for (auto it = std::sregex_iterator(s.begin(), s.end(), re); it != std::sregex_iterator(); ++it) {
                const std::smatch& m = *it;
                size_t at = static_cast<size_t>(m.position(0));
                out.append(s, done, at - done);
                appendReplacement(out, m, s, with);
                // Checked for each match because the result can far outgrow the text: $' copies
                // the whole remainder every time.
                checkSize(out.size());
                done = at + static_cast<size_t>(m.length(0));
                if (!global_) break;
            }
            // Without a match `done` is still 0, so the text comes back unchanged.
            out.append(s, done, std::string::npos);
        });
        rt.poll();
        return Value(out);
    }

    // Appends `with` for match `m` of `s`, with $1..$99, $&, $`, $' and $$
    // expanded; a group the pattern does not have stays as written.
    static void appendReplacement(std::string& out, const std::smatch& m, const std::string& s,
                                  const std::string& with) {
        size_t groups = m.size() - 1;
        size_t at = static_cast<size_t>(m.position(0));
        for (size_t i = 0; i < with.size(); ++i) {
            // The zero stands for the end of `with`, which makes a final $ an ordinary character.
            char next = i + 1 < with.size() ? with[i + 1] : '\0';
            if (with[i] != '$' || next == '\0') {
                out += with[i];
                continue;
            }
            if (next == '$' || next == '&' || next == '`' || next == '\'') {
                if (next == '$') out += '$';
                else if (next == '&') out += m.str(0);
                else if (next == '`') out.append(s, 0, at);
                else out.append(s, at + static_cast<size_t>(m.length(0)), std::string::npos);
                ++i;
                continue;
            }
            // $nn when the pattern has that many groups, else $n.
            size_t group = 0, digits = 0;
            if (isDigit(next)) {
                group = static_cast<size_t>(next - '0');
                digits = 1;
                char second = i + 2 < with.size() ? with[i + 2] : '\0';
                // Wraps around for some non-digits, but is used only once isDigit has accepted
                // `second`.
                size_t two = group * 10 + static_cast<size_t>(second - '0');
                // With 12 groups $12 is group 12; with 3 it is group 1 followed by a literal 2.
                // $01 means group 1.
                if (isDigit(second) && two >= 1 && two <= groups) {
                    group = two;
                    digits = 2;
                }
            }
            // Only the $ is written; later passes copy what follows, so $0 stays $0.
            if (group < 1 || group > groups) {
                out += '$';
                continue;
            }
            // A group that took no part in the match adds nothing.
            out += m[static_cast<int>(group)].str();
            i += digits;
        }
    }

    std::string pattern_;
    MemoryCharge patternMemory_;
    bool ignoreCase_ = false;
    bool global_ = false;
    bool multiline_ = false;
    // Null means the settings changed or nothing was compiled yet; the two flags below describe
    // this regex and mean nothing without it.
    std::unique_ptr<std::regex> compiled_;
    bool backtracking_ = false;
    bool smallPattern_ = true;
};

}  // namespace

// Starts with an empty pattern and all three switches off; nothing is compiled until the first
// search.
Ref<Object> newRegExp() { return Ref<Object>(new RegExp); }

}  // namespace vbs::detail
