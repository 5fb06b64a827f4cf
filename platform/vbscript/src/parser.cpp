#include "parser.h"

#include "compile_error.h"
#include "conversions.h"

namespace vbs::detail {

namespace {

// Deep expressions recurse in the parser and the interpreter: cap them.
constexpr int kMaxNesting = 256;

bool isReserved(Kw kw) {
    switch (kw) {
    case Kw::None: case Kw::Default: case Kw::Explicit: case Kw::Get: case Kw::Preserve:
    case Kw::Property: case Kw::Resume: case Kw::Step: case Kw::Error:
        return false;
    default:
        return true;
    }
}

// Where the statement being parsed stands.
struct Context {
    ProcDecl* proc = nullptr;     // null at the top level
    ClassDecl* cls = nullptr;
    int doDepth = 0;
    int forDepth = 0;
    int withDepth = 0;
};

class Parser {
public:
    Parser(std::vector<Token> tokens, Chunk& chunk) : t_(std::move(tokens)), chunk_(chunk) {}

    void program() {
        Context top;  // no procedure: the text's top level
        skipSeparators();
        if (isKw(Kw::Option)) {
            next();
            expectKw(Kw::Explicit, 1002);
            chunk_.optionExplicit = true;
            endOfStatement();
            skipSeparators();
        }
        while (peek().kind != Tok::End) {
            if (isKw(Kw::Option)) fail(1024, peek());  // only as the first statement
            topLevelStatement(top);
            skipSeparators();
        }
    }

private:
    // --- Token access --------------------------------------------------------
    const Token& peek(size_t k = 0) const { return t_[std::min(pos_ + k, t_.size() - 1)]; }
    const Token& next() { const Token& t = t_[pos_]; if (pos_ + 1 < t_.size()) ++pos_; return t; }
    bool isKw(Kw kw, size_t k = 0) const { return peek(k).kind == Tok::Identifier && peek(k).kw == kw; }
    bool isOp(std::string_view op, size_t k = 0) const { return peek(k).kind == Tok::Operator && peek(k).text == op; }
    bool atSeparator() const { return peek().kind == Tok::Newline || peek().kind == Tok::Colon || peek().kind == Tok::End; }

    [[noreturn]] void fail(int32_t code, const Token& at, std::string description = {}) {
        throw CompileError{code, at.line, at.column, std::move(description)};
    }
    void expectKw(Kw kw, int32_t code) {
        if (!isKw(kw)) fail(code, peek());
        next();
    }
    void expectOp(std::string_view op, int32_t code) {
        if (!isOp(op)) fail(code, peek());
        next();
    }
    std::string identifier() {
        const Token& t = peek();
        if (t.kind != Tok::Identifier || isReserved(t.kw)) fail(1010, t);
        next();
        return t.text;
    }
    void skipSeparators() {
        while (peek().kind == Tok::Newline || peek().kind == Tok::Colon) next();
    }
    void endOfStatement() {
        if (singleLine_ > 0 && isKw(Kw::Else)) return;
        if (!atSeparator()) fail(1025, peek());
    }
    void skipNewlines() {
        while (peek().kind == Tok::Newline || peek().kind == Tok::Colon) next();
    }

    StmtPtr makeStmt(StmtKind kind, const Token& at) {
        auto s = std::make_unique<Stmt>();
        s->kind = kind;
        s->line = at.line;
        s->column = at.column;
        return s;
    }
    ExprPtr makeExpr(ExprKind kind, const Token& at) {
        auto e = std::make_unique<Expr>();
        e->kind = kind;
        e->line = at.line;
        e->column = at.column;
        return e;
    }

    // --- Declarations ---------------------------------------------------------
    void topLevelStatement(Context& ctx) {
        const Token& first = peek();
        bool isPublic = true, hasScope = false, isDefault = false;
        if (isKw(Kw::Public) || isKw(Kw::Private)) {
            isPublic = isKw(Kw::Public);
            hasScope = true;
            next();
            if (isKw(Kw::Default)) { isDefault = true; next(); }
        }
        if (isKw(Kw::Sub) || isKw(Kw::Function) || isKw(Kw::Property)) {
            if (isDefault) fail(1048, first);
            auto proc = procedure(nullptr, isPublic, false);
            proc->chunk = &chunk_;
            chunk_.procs.push_back(std::move(proc));
            return;
        }
        if (isKw(Kw::Class)) {
            if (hasScope) fail(1002, first);
            classDecl();
            return;
        }
        if (hasScope) {
            if (isDefault) fail(1048, first);
            if (isKw(Kw::Const)) { constStatement(ctx, true); return; }
            // Public x, Private y: top-level variables.
            chunk_.topLevel.body.push_back(dimStatement(ctx, first));
            return;
        }
        if (isKw(Kw::Const)) { constStatement(ctx, true); return; }
        statementList(chunk_.topLevel.body, ctx);
    }

    std::unique_ptr<ProcDecl> procedure(ClassDecl* cls, bool isPublic, bool isDefault) {
        const Token& kwTok = next();
        auto proc = std::make_unique<ProcDecl>();
        proc->isPublic = isPublic;
        proc->isDefault = isDefault;
        proc->owner = cls;
        Kw endKw = kwTok.kw;
        if (kwTok.kw == Kw::Sub) proc->kind = ProcKind::Sub;
        else if (kwTok.kw == Kw::Function) proc->kind = ProcKind::Function;
        else {
            if (!cls) fail(1048, kwTok);
            if (isKw(Kw::Get)) proc->kind = ProcKind::PropertyGet;
            else if (isKw(Kw::Let)) proc->kind = ProcKind::PropertyLet;
            else if (isKw(Kw::Set)) proc->kind = ProcKind::PropertySet;
            else fail(1049, peek());
            next();
        }
        if (isDefault && proc->kind != ProcKind::PropertyGet && proc->kind != ProcKind::Function &&
            proc->kind != ProcKind::Sub)
            fail(1058, kwTok);
        const Token& nameTok = peek();
        proc->name = identifier();
        proc->lowerName = toLower(proc->name);
        proc->line = nameTok.line;
        proc->column = nameTok.column;
        if (isOp("(")) {
            next();
            while (!isOp(")")) {
                ParamDecl p;
                if (isKw(Kw::ByVal)) { p.byRef = false; next(); }
                else if (isKw(Kw::ByRef)) next();
                p.name = identifier();
                if (isOp("(")) { next(); expectOp(")", 1006); }
                proc->params.push_back(std::move(p));
                if (!isOp(",")) break;
                next();
            }
            expectOp(")", 1006);
        }
        if ((proc->kind == ProcKind::PropertyLet || proc->kind == ProcKind::PropertySet) && proc->params.empty())
            fail(1054, nameTok);
        if (cls && (proc->lowerName == "class_initialize" || proc->lowerName == "class_terminate") &&
            !proc->params.empty())
            fail(1053, nameTok);
        endOfStatement();
        Context ctx;
        ctx.proc = proc.get();
        ctx.cls = cls;
        blockUntilEnd(proc->body, ctx);
        expectKw(Kw::End, 1014);
        if (!isKw(endKw)) fail(endKw == Kw::Sub ? 1016 : endKw == Kw::Function ? 1015 : 1050, peek());
        next();
        endOfStatement();
        return proc;
    }

    void classDecl() {
        next();  // Class
        auto cls = std::make_unique<ClassDecl>();
        cls->line = peek().line;
        cls->column = peek().column;
        cls->name = identifier();
        cls->lowerName = toLower(cls->name);
        endOfStatement();
        skipSeparators();
        while (!isKw(Kw::End)) {
            if (peek().kind == Tok::End) fail(1014, peek());
            const Token& first = peek();
            bool isPublic = true, isDefault = false, hasScope = false;
            if (isKw(Kw::Public) || isKw(Kw::Private)) {
                isPublic = isKw(Kw::Public);
                hasScope = true;
                next();
                if (isKw(Kw::Default)) {
                    if (!isPublic) fail(1057, peek());
                    isDefault = true;
                    next();
                }
            }
            if (isKw(Kw::Sub) || isKw(Kw::Function) || isKw(Kw::Property)) {
                auto proc = procedure(cls.get(), isPublic, isDefault);
                proc->chunk = &chunk_;
                cls->methods.push_back(std::move(proc));
            } else if (isKw(Kw::Dim) || hasScope) {
                if (isDefault) fail(1058, first);
                if (isKw(Kw::Dim)) next();
                for (;;) {
                    FieldDecl f;
                    f.line = peek().line;
                    f.name = identifier();
                    f.isPublic = isPublic;
                    if (isOp("(")) f.dynamic = !arrayBounds(f.bounds);
                    cls->fields.push_back(std::move(f));
                    if (!isOp(",")) break;
                    next();
                }
                endOfStatement();
            } else if (isKw(Kw::Const)) {
                fail(1002, first);
            } else {
                fail(1024, first);
            }
            skipSeparators();
        }
        next();  // End
        expectKw(Kw::Class, 1047);
        endOfStatement();
        chunk_.classes.push_back(std::move(cls));
    }

    // (n, m) after a declared name; false for "()".
    bool arrayBounds(std::vector<ExprPtr>& bounds) {
        next();  // (
        if (isOp(")")) { next(); return false; }
        for (;;) {
            bounds.push_back(expression());
            if (!isOp(",")) break;
            next();
        }
        expectOp(")", 1006);
        return true;
    }

    // --- Statements -----------------------------------------------------------
    // Statements of a block until one that closes it (End, Else, Loop, ...).
    void blockUntilEnd(Block& block, Context& ctx) {
        for (;;) {
            skipSeparators();
            if (peek().kind == Tok::End) return;
            if (isKw(Kw::End) || isKw(Kw::Else) || isKw(Kw::ElseIf) || isKw(Kw::Loop) || isKw(Kw::Next) ||
                isKw(Kw::Wend) || isKw(Kw::Case))
                return;
            statementList(block, ctx);
        }
    }

    void statementList(Block& block, Context& ctx) {
        if (StmtPtr s = statement(ctx)) block.push_back(std::move(s));
        endOfStatement();
    }

    StmtPtr statement(Context& ctx) {
        struct Depth {
            int& d;
            ~Depth() { --d; }
        } guard{++depth_};
        if (depth_ > kMaxNesting) fail(1001, peek(), "Statements nested too deeply");
        const Token& first = peek();
        if (first.kind == Tok::Operator && first.text == ".") {
            if (ctx.withDepth == 0) fail(1024, first);
            return simpleStatement(ctx);
        }
        if (first.kind != Tok::Identifier) fail(1024, first);
        switch (first.kw) {
        case Kw::Dim: return dimStatement(ctx, first);
        case Kw::ReDim: return redimStatement(ctx);
        case Kw::Erase: return eraseStatement();
        case Kw::Const: constStatement(ctx, ctx.proc == nullptr); return nullptr;
        case Kw::Set: return setStatement(ctx);
        case Kw::Let: next(); return simpleStatement(ctx);
        case Kw::Call: return callStatement(ctx);
        case Kw::If: return ifStatement(ctx);
        case Kw::Select: return selectStatement(ctx);
        case Kw::For: return forStatement(ctx);
        case Kw::Do: return doStatement(ctx);
        case Kw::While: return whileStatement(ctx);
        case Kw::Exit: return exitStatement(ctx);
        case Kw::On: return onErrorStatement();
        case Kw::With: return withStatement(ctx);
        case Kw::Loop: fail(1038, first);
        case Kw::Next: fail(1055, first);
        case Kw::Sub: case Kw::Function: case Kw::Class: case Kw::Public: case Kw::Private:
        case Kw::Property:
            if (first.kw == Kw::Property) break;  // a variable named Property
            fail(1002, first);
        case Kw::Me: return simpleStatement(ctx);
        default:
            if (isReserved(first.kw)) fail(1024, first);
            break;
        }
        return simpleStatement(ctx);
    }

    StmtPtr dimStatement(Context& ctx, const Token& first) {
        if (isKw(Kw::Dim) || isKw(Kw::Public) || isKw(Kw::Private)) next();
        auto s = makeStmt(StmtKind::Dim, first);
        for (;;) {
            DimItem item;
            const Token& nameTok = peek();
            item.target = makeExpr(ExprKind::Name, nameTok);
            item.target->name = identifier();
            item.target->lowerName = toLower(item.target->name);
            if (isOp("(")) item.dynamic = !arrayBounds(item.bounds);
            declareLocal(ctx, item.target->name, nameTok);
            s->dims.push_back(std::move(item));
            if (!isOp(",")) break;
            next();
        }
        return s;
    }

    void declareLocal(Context& ctx, const std::string& name, const Token& at) {
        std::string lower = toLower(name);
        if (ctx.proc) {
            for (auto& p : ctx.proc->params)
                if (equalsIgnoreCase(p.name, name)) fail(1041, at);
            if (!ctx.proc->locals.emplace(lower, static_cast<int>(ctx.proc->locals.size())).second) fail(1041, at);
        } else {
            for (auto& g : chunk_.globals)
                if (g.lowerName == lower) fail(1041, at);
            chunk_.globals.push_back({lower, at.line, at.column, {}});
        }
    }

    StmtPtr redimStatement(Context&) {
        auto s = makeStmt(StmtKind::ReDim, next());
        if (isKw(Kw::Preserve)) { s->flag = true; next(); }
        for (;;) {
            DimItem item;
            const Token& nameTok = peek();
            item.target = makeExpr(ExprKind::Name, nameTok);
            item.target->name = identifier();
            item.target->lowerName = toLower(item.target->name);
            if (!isOp("(")) fail(1005, peek());
            if (!arrayBounds(item.bounds)) fail(1023, peek());
            s->dims.push_back(std::move(item));
            if (!isOp(",")) break;
            next();
        }
        return s;
    }

    StmtPtr eraseStatement() {
        auto s = makeStmt(StmtKind::Erase, next());
        DimItem item;
        item.target = makeExpr(ExprKind::Name, peek());
        item.target->name = identifier();
        item.target->lowerName = toLower(item.target->name);
        s->dims.push_back(std::move(item));
        return s;
    }

    void constStatement(Context& ctx, bool global) {
        next();  // Const
        for (;;) {
            const Token& nameTok = peek();
            std::string name = identifier();
            expectOp("=", 1011);
            Value v = constantValue();
            std::string lower = toLower(name);
            if (global) {
                for (auto& c : chunk_.constants)
                    if (c.lowerName == lower) fail(1041, nameTok);
                chunk_.constants.push_back({lower, nameTok.line, nameTok.column, v});
            } else {
                if (ctx.proc->locals.count(lower) || !ctx.proc->constants.emplace(lower, v).second)
                    fail(1041, nameTok);
            }
            if (!isOp(",")) break;
            next();
        }
    }

    // A literal, optionally signed: the only thing a Const may hold.
    Value constantValue() {
        bool negate = false;
        while (isOp("-") || isOp("+")) {
            if (isOp("-")) negate = !negate;
            next();
        }
        const Token& t = peek();
        Value v;
        if (t.kind == Tok::Number || t.kind == Tok::String || t.kind == Tok::Date) v = t.value;
        else if (isKw(Kw::True)) v = Value(true);
        else if (isKw(Kw::False)) v = Value(false);
        else if (isKw(Kw::Null)) v = Value::null();
        else if (isKw(Kw::Empty)) v = Value();
        else if (isKw(Kw::Nothing)) v = Value::nothing();
        else fail(1045, t);
        next();
        if (negate) {
            if (v.type() == VarType::Integer) v = v.rawInt() == 0 ? v : Value::integer(static_cast<int16_t>(-v.rawInt()));
            else if (v.type() == VarType::Long) v = Value(static_cast<int32_t>(-static_cast<int64_t>(v.rawInt())));
            else if (v.type() == VarType::Double) v = Value(-v.rawDouble());
            else fail(1045, t);
        }
        return v;
    }

    StmtPtr setStatement(Context& ctx) {
        const Token& setTok = next();
        auto s = makeStmt(StmtKind::Set, setTok);
        s->target = chain(ctx, -1, nullptr);
        expectOp("=", 1011);
        s->value = expression();
        return s;
    }

    StmtPtr callStatement(Context& ctx) {
        const Token& callTok = next();
        auto s = makeStmt(StmtKind::Call, callTok);
        if (peek().kind != Tok::Identifier && !isOp(".")) fail(1010, peek());
        s->target = chain(ctx, -1, nullptr);
        return s;
    }

    // An assignment `target = value` or a call `name args` / `name(args)`.
    StmtPtr simpleStatement(Context& ctx) {
        size_t start = pos_;
        const Token& first = peek();
        int steps = 0;
        ExprPtr target = chain(ctx, -1, &steps);
        if (isOp("=")) {
            next();
            auto s = makeStmt(StmtKind::Assign, first);
            if (target->kind == ExprKind::Me || target->kind == ExprKind::Literal) fail(1002, first);
            s->target = std::move(target);
            s->value = expression();
            return s;
        }
        auto s = makeStmt(StmtKind::Call, first);
        if (atSeparator() || (singleLine_ > 0 && isKw(Kw::Else))) {
            // name(a): the parentheses belong to the one argument, passed by value.
            if (target->hasParens && target->kind != ExprKind::Index) {
                if (target->args.size() > 1) fail(1044, first);
                if (target->args.size() == 1 && target->args[0]) {
                    auto paren = makeExpr(ExprKind::Paren, first);
                    paren->line = target->args[0]->line;
                    paren->column = target->args[0]->column;
                    paren->a = std::move(target->args[0]);
                    target->args[0] = std::move(paren);
                }
            }
            s->target = std::move(target);
            return s;
        }
        // Arguments without parentheses; "name (a), b" starts its first argument with "(".
        if (target->hasParens || target->kind == ExprKind::Index) {
            pos_ = start;
            target = chain(ctx, steps - 1, nullptr);
        }
        if (target->kind != ExprKind::Name && target->kind != ExprKind::Member &&
            target->kind != ExprKind::WithMember)
            fail(1025, peek());
        target->hasParens = false;
        argumentList(target->args, false);
        s->target = std::move(target);
        return s;
    }

    StmtPtr ifStatement(Context& ctx) {
        const Token& ifTok = next();
        auto s = makeStmt(StmtKind::If, ifTok);
        s->conditions.push_back(expression());
        expectKw(Kw::Then, 1017);
        if (peek().kind != Tok::Newline && peek().kind != Tok::End) {
            singleLineIf(*s, ctx);
            return s;
        }
        s->blocks.emplace_back();
        blockUntilEnd(s->blocks.back(), ctx);
        for (;;) {
            if (isKw(Kw::ElseIf)) {
                next();
                s->conditions.push_back(expression());
                expectKw(Kw::Then, 1017);
                s->blocks.emplace_back();
                if (!atSeparator()) {  // ElseIf c Then stmt on the same line
                    statementList(s->blocks.back(), ctx);
                }
                blockUntilEnd(s->blocks.back(), ctx);
                continue;
            }
            if (isKw(Kw::Else)) {
                next();
                s->blocks.emplace_back();
                blockUntilEnd(s->blocks.back(), ctx);
                if (!isKw(Kw::End)) fail(1014, peek());
            }
            break;
        }
        expectKw(Kw::End, 1014);
        expectKw(Kw::If, 1012);
        return s;
    }

    // If c Then a : b Else c : d — all on one line.
    void singleLineIf(Stmt& s, Context& ctx) {
        ++singleLine_;
        s.blocks.emplace_back();
        singleLineStatements(s.blocks.back(), ctx);
        if (isKw(Kw::Else)) {
            next();
            s.blocks.emplace_back();
            singleLineStatements(s.blocks.back(), ctx);
        }
        --singleLine_;
        if (peek().kind != Tok::Newline && peek().kind != Tok::End) fail(1025, peek());
    }

    void singleLineStatements(Block& block, Context& ctx) {
        for (;;) {
            if (StmtPtr st = statement(ctx)) block.push_back(std::move(st));
            if (peek().kind == Tok::Colon) {
                next();
                if (peek().kind == Tok::Newline || peek().kind == Tok::End || isKw(Kw::Else)) return;
                continue;
            }
            if (!atSeparator() && !isKw(Kw::Else)) fail(1025, peek());
            return;
        }
    }

    StmtPtr selectStatement(Context& ctx) {
        const Token& selTok = next();
        expectKw(Kw::Case, 1021);
        auto s = makeStmt(StmtKind::Select, selTok);
        s->value = expression();
        endOfStatement();
        skipSeparators();
        while (isKw(Kw::Case)) {
            next();
            CaseClause clause;
            if (isKw(Kw::Else)) {
                next();
            } else {
                for (;;) {
                    CaseItem item;
                    if (isKw(Kw::Is)) {
                        next();
                        const Token& opTok = peek();
                        static const std::pair<std::string_view, BinOp> ops[] = {
                            {"=", BinOp::Eq}, {"<>", BinOp::Ne}, {"<", BinOp::Lt},
                            {">", BinOp::Gt}, {"<=", BinOp::Le}, {">=", BinOp::Ge}};
                        bool found = false;
                        for (auto& [text, op] : ops)
                            if (opTok.kind == Tok::Operator && opTok.text == text) { item.compare = op; found = true; }
                        if (!found) fail(1023, opTok);
                        next();
                        item.kind = CaseItem::Compare;
                        item.a = expression();
                    } else {
                        item.a = expression();
                        if (isKw(Kw::To)) {
                            next();
                            item.kind = CaseItem::Range;
                            item.b = expression();
                        }
                    }
                    clause.items.push_back(std::move(item));
                    if (!isOp(",")) break;
                    next();
                }
            }
            bool isElse = clause.items.empty();
            blockUntilEnd(clause.body, ctx);
            s->cases.push_back(std::move(clause));
            if (isElse) break;
        }
        expectKw(Kw::End, 1014);
        expectKw(Kw::Select, 1022);
        return s;
    }

    StmtPtr forStatement(Context& ctx) {
        const Token& forTok = next();
        if (isKw(Kw::Each)) {
            next();
            auto s = makeStmt(StmtKind::ForEach, forTok);
            s->target = loopVariable();
            expectKw(Kw::In, 1046);
            s->value = expression();
            loopBody(*s, ctx, &ctx.forDepth);
            expectKw(Kw::Next, 1020);
            return s;
        }
        auto s = makeStmt(StmtKind::For, forTok);
        s->target = loopVariable();
        expectOp("=", 1011);
        s->value = expression();
        expectKw(Kw::To, 1013);
        s->limit = expression();
        if (isKw(Kw::Step)) {
            next();
            s->step = expression();
        }
        loopBody(*s, ctx, &ctx.forDepth);
        expectKw(Kw::Next, 1020);
        return s;
    }

    ExprPtr loopVariable() {
        const Token& t = peek();
        if (t.kind != Tok::Identifier || isReserved(t.kw)) fail(1040, t);
        auto e = makeExpr(ExprKind::Name, t);
        e->name = t.text;
        e->lowerName = toLower(t.text);
        next();
        return e;
    }

    // `exitDepth` counts the loops an Exit statement may leave (null: none, as in While).
    void loopBody(Stmt& s, Context& ctx, int* exitDepth) {
        endOfStatement();
        if (exitDepth) ++*exitDepth;
        blockUntilEnd(s.body, ctx);
        if (exitDepth) --*exitDepth;
    }

    StmtPtr doStatement(Context& ctx) {
        const Token& doTok = next();
        auto s = makeStmt(StmtKind::Do, doTok);
        if (isKw(Kw::While) || isKw(Kw::Until)) {
            s->until = isKw(Kw::Until);
            next();
            s->value = expression();
        } else if (!atSeparator()) {
            fail(1027, peek());
        }
        loopBody(*s, ctx, &ctx.doDepth);
        expectKw(Kw::Loop, 1019);
        if (isKw(Kw::While) || isKw(Kw::Until)) {
            if (s->value) fail(1025, peek());
            s->until = isKw(Kw::Until);
            s->flag = true;  // tested after the body
            next();
            s->value = expression();
        }
        return s;
    }

    StmtPtr whileStatement(Context& ctx) {
        const Token& whileTok = next();
        auto s = makeStmt(StmtKind::While, whileTok);
        s->value = expression();
        loopBody(*s, ctx, nullptr);
        expectKw(Kw::Wend, 1018);
        return s;
    }

    StmtPtr exitStatement(Context& ctx) {
        const Token& exitTok = next();
        const Token& what = peek();
        StmtPtr s;
        if (what.kw == Kw::Do) {
            if (ctx.doDepth == 0) fail(1039, exitTok);
            s = makeStmt(StmtKind::ExitDo, exitTok);
        } else if (what.kw == Kw::For) {
            if (ctx.forDepth == 0) fail(1039, exitTok);
            s = makeStmt(StmtKind::ExitFor, exitTok);
        } else if (what.kw == Kw::Sub || what.kw == Kw::Function || what.kw == Kw::Property) {
            ProcKind k = ctx.proc ? ctx.proc->kind : ProcKind::Sub;
            bool ok = ctx.proc != nullptr &&
                      ((what.kw == Kw::Sub && k == ProcKind::Sub) || (what.kw == Kw::Function && k == ProcKind::Function) ||
                       (what.kw == Kw::Property && k != ProcKind::Sub && k != ProcKind::Function));
            if (!ok) fail(1039, exitTok);
            s = makeStmt(StmtKind::ExitProc, exitTok);
        } else {
            fail(1002, what);
        }
        next();
        return s;
    }

    StmtPtr onErrorStatement() {
        const Token& onTok = next();
        expectKw(Kw::Error, 1002);
        if (isKw(Kw::Resume)) {
            next();
            expectKw(Kw::Next, 1002);
            return makeStmt(StmtKind::OnErrorResumeNext, onTok);
        }
        expectKw(Kw::GoTo, 1002);
        const Token& zero = peek();
        if (zero.kind != Tok::Number || zero.text != "0") fail(1002, zero);
        next();
        return makeStmt(StmtKind::OnErrorGoto0, onTok);
    }

    StmtPtr withStatement(Context& ctx) {
        const Token& withTok = next();
        auto s = makeStmt(StmtKind::With, withTok);
        s->target = expression();
        endOfStatement();
        ++ctx.withDepth;
        blockUntilEnd(s->body, ctx);
        --ctx.withDepth;
        expectKw(Kw::End, 1014);
        expectKw(Kw::With, 1029);
        return s;
    }

    // --- Expressions ----------------------------------------------------------
    // A name with its member accesses and argument lists: a.b(1).c
    // Stops after `maxSteps` postfix parts when maxSteps >= 0.
    ExprPtr chain(Context& ctx, int maxSteps, int* steps) {
        const Token& first = peek();
        ExprPtr e;
        if (first.kind == Tok::Operator && first.text == ".") {
            if (ctx.withDepth == 0) fail(1024, first);
            next();
            const Token& nameTok = peek();
            if (nameTok.kind != Tok::Identifier) fail(1010, nameTok);
            next();
            e = makeExpr(ExprKind::WithMember, first);
            e->name = nameTok.text;
            e->lowerName = toLower(nameTok.text);
        } else if (isKw(Kw::Me)) {
            next();
            e = makeExpr(ExprKind::Me, first);
        } else {
            e = makeExpr(ExprKind::Name, first);
            e->name = identifier();
            e->lowerName = toLower(e->name);
        }
        return postfix(std::move(e), maxSteps, steps);
    }

    ExprPtr postfix(ExprPtr e, int maxSteps, int* steps) {
        int count = 0;
        for (;;) {
            if (maxSteps >= 0 && count >= maxSteps) break;
            if (isOp(".") && !peek().spaceBefore) {  // "Print .Count" passes a With member
                const Token& dot = next();
                const Token& nameTok = peek();
                if (nameTok.kind != Tok::Identifier) fail(1010, nameTok);
                next();
                auto m = makeExpr(ExprKind::Member, dot);
                m->line = nameTok.line;
                m->column = nameTok.column;
                m->a = std::move(e);
                m->name = nameTok.text;
                m->lowerName = toLower(nameTok.text);
                e = std::move(m);
            } else if (isOp("(")) {
                const Token& open = peek();
                bool attach = !e->hasParens && (e->kind == ExprKind::Name || e->kind == ExprKind::Member ||
                                                 e->kind == ExprKind::WithMember);
                if (!attach) {
                    auto idx = makeExpr(ExprKind::Index, open);
                    idx->a = std::move(e);
                    e = std::move(idx);
                }
                next();
                e->hasParens = true;
                if (!isOp(")")) argumentList(e->args, true);
                expectOp(")", 1006);
            } else {
                break;
            }
            ++count;
        }
        if (steps) *steps = count;
        return e;
    }

    // Comma-separated arguments; an empty one is a missing argument (null).
    void argumentList(std::vector<ExprPtr>& args, bool inParens) {
        for (;;) {
            if (isOp(",")) {
                args.push_back(nullptr);
                next();
                continue;
            }
            if ((inParens && isOp(")")) || (!inParens && (atSeparator() || (singleLine_ > 0 && isKw(Kw::Else))))) {
                if (!args.empty()) args.push_back(nullptr);
                return;
            }
            args.push_back(expression());
            if (!isOp(",")) return;
            next();
            if ((inParens && isOp(")")) || (!inParens && atSeparator())) {
                args.push_back(nullptr);
                return;
            }
        }
    }

    ExprPtr expression() {
        if (++depth_ > kMaxNesting) fail(1001, peek(), "Expression too complex");
        ExprPtr e = binaryLevel(0);
        --depth_;
        return e;
    }

    // Precedence levels from loosest to tightest.
    struct LevelOp { Tok kind; std::string_view text; Kw kw; BinOp op; };
    static const std::vector<std::vector<LevelOp>>& levels() {
        static const std::vector<std::vector<LevelOp>> table = {
            {{Tok::Identifier, "", Kw::Imp, BinOp::Imp}},
            {{Tok::Identifier, "", Kw::Eqv, BinOp::Eqv}},
            {{Tok::Identifier, "", Kw::Xor, BinOp::Xor}},
            {{Tok::Identifier, "", Kw::Or, BinOp::Or}},
            {{Tok::Identifier, "", Kw::And, BinOp::And}},
            {},  // Not
            {{Tok::Operator, "=", Kw::None, BinOp::Eq}, {Tok::Operator, "<>", Kw::None, BinOp::Ne},
             {Tok::Operator, "<", Kw::None, BinOp::Lt}, {Tok::Operator, ">", Kw::None, BinOp::Gt},
             {Tok::Operator, "<=", Kw::None, BinOp::Le}, {Tok::Operator, ">=", Kw::None, BinOp::Ge},
             {Tok::Identifier, "", Kw::Is, BinOp::Is}},
            {{Tok::Operator, "&", Kw::None, BinOp::Concat}},
            {{Tok::Operator, "+", Kw::None, BinOp::Add}, {Tok::Operator, "-", Kw::None, BinOp::Sub}},
            {{Tok::Identifier, "", Kw::Mod, BinOp::Mod}},
            {{Tok::Operator, "\\", Kw::None, BinOp::IntDiv}},
            {{Tok::Operator, "*", Kw::None, BinOp::Mul}, {Tok::Operator, "/", Kw::None, BinOp::Div}},
        };
        return table;
    }

    const LevelOp* matchOp(size_t level) const {
        const Token& t = peek();
        for (const LevelOp& op : levels()[level]) {
            if (t.kind != op.kind) continue;
            if (op.kind == Tok::Operator ? t.text == op.text : t.kw == op.kw) return &op;
        }
        return nullptr;
    }

    ExprPtr binaryLevel(size_t level) {
        if (level == levels().size()) return unary();
        if (level == 5) {  // Not binds looser than comparisons
            if (isKw(Kw::Not)) {
                const Token& notTok = next();
                auto e = makeExpr(ExprKind::Unary, notTok);
                e->op = static_cast<uint8_t>(UnOp::Not);
                e->a = nested([&] { return binaryLevel(5); });
                return e;
            }
            return binaryLevel(level + 1);
        }
        ExprPtr left = binaryLevel(level + 1);
        while (const LevelOp* op = matchOp(level)) {
            const Token& opTok = next();
            auto e = makeExpr(ExprKind::Binary, opTok);
            e->op = static_cast<uint8_t>(op->op);
            e->a = std::move(left);
            e->b = binaryLevel(level + 1);
            left = std::move(e);
        }
        return left;
    }

    template <class F>
    ExprPtr nested(F f) {
        if (++depth_ > kMaxNesting) fail(1001, peek(), "Expression too complex");
        ExprPtr e = f();
        --depth_;
        return e;
    }

    ExprPtr unary() {
        if (isOp("-") || isOp("+")) {
            const Token& opTok = next();
            auto e = makeExpr(ExprKind::Unary, opTok);
            e->op = static_cast<uint8_t>(opTok.text == "-" ? UnOp::Neg : UnOp::Plus);
            e->a = nested([&] { return unary(); });
            e->numericLiteral = e->a->numericLiteral;  // -1 is still a number typed in the source
            return e;
        }
        return power();
    }

    ExprPtr power() {
        ExprPtr left = primary();
        while (isOp("^")) {
            const Token& opTok = next();
            auto e = makeExpr(ExprKind::Binary, opTok);
            e->op = static_cast<uint8_t>(BinOp::Pow);
            e->a = std::move(left);
            e->b = powerOperand();
            left = std::move(e);
        }
        return left;
    }

    ExprPtr powerOperand() {
        if (isOp("-") || isOp("+")) {
            const Token& opTok = next();
            auto e = makeExpr(ExprKind::Unary, opTok);
            e->op = static_cast<uint8_t>(opTok.text == "-" ? UnOp::Neg : UnOp::Plus);
            e->a = nested([&] { return powerOperand(); });
            return e;
        }
        return primary();
    }

    ExprPtr primary() {
        const Token& t = peek();
        switch (t.kind) {
        case Tok::Number: case Tok::String: case Tok::Date: {
            auto e = makeExpr(ExprKind::Literal, t);
            e->value = t.value;
            e->numericLiteral = t.kind == Tok::Number;
            next();
            return e;
        }
        case Tok::Operator:
            if (t.text == "(") {
                next();
                auto e = makeExpr(ExprKind::Paren, t);
                e->a = expression();
                expectOp(")", 1006);
                return postfixOfParen(std::move(e));
            }
            if (t.text == ".") {
                // ".name" inside an expression; the compiler checks that a With encloses it.
                Context ctx;
                ctx.withDepth = 1;
                return chain(ctx, -1, nullptr);
            }
            fail(1023, t);
        case Tok::Identifier:
            break;
        default:
            fail(1023, t);
        }
        switch (t.kw) {
        case Kw::True: case Kw::False: {
            auto e = makeExpr(ExprKind::Literal, t);
            e->value = Value(t.kw == Kw::True);
            next();
            return e;
        }
        case Kw::Empty: case Kw::Null: case Kw::Nothing: {
            auto e = makeExpr(ExprKind::Literal, t);
            e->value = t.kw == Kw::Empty ? Value() : t.kw == Kw::Null ? Value::null() : Value::nothing();
            next();
            return e;
        }
        case Kw::New: {
            next();
            auto e = makeExpr(ExprKind::New, t);
            e->name = identifier();
            e->lowerName = toLower(e->name);
            return e;
        }
        case Kw::Me: {
            Context ctx;
            return chain(ctx, -1, nullptr);
        }
        default:
            if (isReserved(t.kw)) fail(1023, t);
            Context ctx;
            return chain(ctx, -1, nullptr);
        }
    }

    // (obj).Member is allowed; nothing else follows a parenthesis.
    ExprPtr postfixOfParen(ExprPtr e) {
        if (isOp(".")) return postfix(std::move(e), -1, nullptr);
        return e;
    }

    std::vector<Token> t_;
    size_t pos_ = 0;
    Chunk& chunk_;
    int singleLine_ = 0;
    int depth_ = 0;
};

}  // namespace

void parseChunk(std::vector<Token> tokens, Chunk& chunk) {
    Parser(std::move(tokens), chunk).program();
}

}  // namespace vbs::detail
