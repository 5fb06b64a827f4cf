// Parsing statements.
#include "conversions.h"
#include "parser_impl.h"

namespace vbs::detail {

// Statements of a block until one that closes it (End, Else, Loop, ...).
void Parser::blockUntilEnd(Block& block, Context& ctx) {
    // The closing word is not consumed, and neither is it checked: each caller expects its own and
    // reports the error number that fits. The end of the text also returns, and the caller's check
    // then fails on it.
    for (;;) {
        skipSeparators();
        if (peek().kind == Tok::End) return;
        if (isKw(Kw::End) || isKw(Kw::Else) || isKw(Kw::ElseIf) || isKw(Kw::Loop) || isKw(Kw::Next) ||
            isKw(Kw::Wend) || isKw(Kw::Case))
            return;
        statementList(block, ctx);
    }
}

void Parser::statementList(Block& block, Context& ctx) {
    // A null statement means there is nothing to run: a Const or a procedure has already been
    // stored where it belongs.
    if (StmtPtr s = statement(ctx)) block.push_back(std::move(s));
    endOfStatement();
}

StmtPtr Parser::statement(Context& ctx) {
    // The destructor lowers the count on every way out, of which this method has many. Blocks
    // inside blocks come back through here, so depth_ is the number of statements open at this
    // point.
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
    // Stop is no keyword to the lexer, so it counts as the statement only when nothing follows it.
    // "Stop = 1" and "Stop x" go on as an ordinary name.
    if (first.kw == Kw::None && equalsIgnoreCase(first.text, "stop") &&
        (peek(1).kind == Tok::Newline || peek(1).kind == Tok::Colon || peek(1).kind == Tok::End)) {
        next();  // Stop breaks into a debugger in VBScript; there is none here
        return makeStmt(StmtKind::Nop, first);
    }
    switch (first.kw) {
    case Kw::Dim: return dimStatement(ctx, first);
    case Kw::ReDim: return redimStatement(ctx);
    case Kw::Erase: return eraseStatement();
    // Outside a procedure a Const is global even when it stands inside a block such as an If.
    case Kw::Const: constStatement(ctx, ctx.proc == nullptr); return nullptr;
    case Kw::Set: return setStatement(ctx);
    // Let adds nothing: the rest is parsed as the assignment would be without it.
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
        if (topLevelProcedureFollows(ctx)) {
            // VBScript defines a Sub or Function met inside a block of the
            // top level as if it stood outside it.
            bool isPublic = !isKw(Kw::Private);
            // isPublic is read before this step, because afterwards the scope word is no longer
            // the current token.
            if (isKw(Kw::Public) || isKw(Kw::Private)) next();
            auto proc = procedure(nullptr, isPublic, false);
            proc->chunk = &chunk_;
            chunk_.procs.push_back(std::move(proc));
            return nullptr;
        }
        fail(1002, first);
    case Kw::Me: return simpleStatement(ctx);
    default:
        // Words that mean something only inside certain statements, such as Step, are not reserved
        // and fall through to simpleStatement().
        if (isReserved(first.kw)) fail(1024, first);
        break;
    }
    return simpleStatement(ctx);
}

StmtPtr Parser::dimStatement(Context& ctx, const Token& first) {
    // topLevelStatement() has already consumed Public or Private when it calls this, so the
    // current token may be the first name.
    if (isKw(Kw::Dim) || isKw(Kw::Public) || isKw(Kw::Private)) next();
    auto s = makeStmt(StmtKind::Dim, first);
    for (;;) {
        DimItem item;
        const Token& nameTok = peek();
        item.target = nameExpr();
        // As for class fields, "()" marks a dynamic array and leaves the bounds empty.
        if (isOp("(")) item.dynamic = !arrayBounds(item.bounds);
        declareLocal(ctx, item.target->name, nameTok);
        s->dims.push_back(std::move(item));
        if (!isOp(",")) break;
        next();
    }
    return s;
}

// Registers a name in the procedure, or in the chunk when there is none. Names are compared in
// lower case, and a second declaration in the same place fails with 1041.
void Parser::declareLocal(Context& ctx, const std::string& name, const Token& at) {
    std::string lower = toLower(name);
    if (ctx.proc) {
        for (auto& p : ctx.proc->params)
            if (equalsIgnoreCase(p.name, name)) fail(1041, at);
        // The value is the local's slot, the number of locals before it: the first gets 0, the
        // second 1. emplace() adds nothing when the name exists, and its `second` then reports the
        // duplicate.
        if (!ctx.proc->locals.emplace(lower, static_cast<int>(ctx.proc->locals.size())).second) fail(1041, at);
    } else {
        for (auto& g : chunk_.globals)
            if (g.lowerName == lower) fail(1041, at);
        chunk_.globals.push_back({lower, at.line, at.column, {}});
    }
}

// Unlike Dim this declares no name; it only records the target and its new bounds.
StmtPtr Parser::redimStatement(Context&) {
    auto s = makeStmt(StmtKind::ReDim, next());
    if (isKw(Kw::Preserve)) { s->flag = true; next(); }
    for (;;) {
        DimItem item;
        item.target = nameExpr();
        if (!isOp("(")) fail(1005, peek());
        // A ReDim has to give a size, so "()" is refused here although Dim accepts it.
        if (!arrayBounds(item.bounds)) fail(1023, peek());
        s->dims.push_back(std::move(item));
        if (!isOp(",")) break;
        next();
    }
    return s;
}

StmtPtr Parser::eraseStatement() {
    auto s = makeStmt(StmtKind::Erase, next());
    // Takes a single name. In "Erase a, b" the comma is left over and the end-of-statement check
    // refuses it.
    DimItem item;
    item.target = nameExpr();
    s->dims.push_back(std::move(item));
    return s;
}

// Reads one or more "name = value" pairs. The values are worked out here and stored at once, so no
// statement is produced. When `global` is false, ctx.proc must not be null; the callers pass true
// whenever there is no procedure.
void Parser::constStatement(Context& ctx, bool global) {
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
            // The order matters: the locals are searched first, and only a name that is free there
            // is added to the constants. A failed emplace() means that the constant exists
            // already.
            if (ctx.proc->locals.count(lower) || !ctx.proc->constants.emplace(lower, v).second)
                fail(1041, nameTok);
        }
        if (!isOp(",")) break;
        next();
    }
}

// A literal, optionally signed: the only thing a Const may hold.
Value Parser::constantValue() {
    // Signs are folded by counting the minuses: "- -5" is 5, "-+5" is -5.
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
    // The value keeps its type, so -5 remains an Integer. A Long is negated in 64 bits because the
    // smallest 32-bit value has no positive counterpart in an int. Strings, dates and the word
    // constants cannot take a minus and fail with 1045.
    if (negate) {
        if (v.type() == VarType::Integer) v = v.rawInt() == 0 ? v : Value::integer(static_cast<int16_t>(-v.rawInt()));
        else if (v.type() == VarType::Long) v = Value(static_cast<int32_t>(-static_cast<int64_t>(v.rawInt())));
        else if (v.type() == VarType::Double) v = Value(-v.rawDouble());
        else fail(1045, t);
    }
    return v;
}

StmtPtr Parser::setStatement(Context& ctx) {
    const Token& setTok = next();
    auto s = makeStmt(StmtKind::Set, setTok);
    // The whole target, with its accesses and indexes, is read before "=", since chain() does not
    // take in operators.
    s->target = chain(ctx, -1, nullptr);
    expectOp("=", 1011);
    s->value = expression();
    return s;
}

StmtPtr Parser::callStatement(Context& ctx) {
    const Token& callTok = next();
    auto s = makeStmt(StmtKind::Call, callTok);
    if (isOp("(")) {  // Call (New C).M(): a call on what the parentheses give
        s->target = primary();
        // Nothing came after the parentheses, so there is no member or argument list to call.
        if (s->target->kind == ExprKind::Paren) fail(1010, peek());
        return s;
    }
    if (peek().kind != Tok::Identifier && !isOp(".")) fail(1010, peek());
    s->target = chain(ctx, -1, nullptr);
    return s;
}

// An assignment `target = value` or a call `name args` / `name(args)`.
StmtPtr Parser::simpleStatement(Context& ctx) {
    // What the statement is shows only after its first name has been read, so that name is parsed
    // as far as it goes and then judged by the next token. Where it took too much, pos_ goes back
    // to `start` and the name is parsed again with fewer steps. That is possible because chain()
    // only builds nodes and stores nothing in the chunk.
    size_t start = pos_;
    const Token& first = peek();
    int steps = 0;
    ExprPtr target = chain(ctx, -1, &steps);
    // Only the first "=" assigns. In x = y = 1 the second one belongs to the expression and
    // compares y with 1.
    if (isOp("=")) {
        next();
        auto s = makeStmt(StmtKind::Assign, first);
        if (target->kind == ExprKind::Me || target->kind == ExprKind::Literal) fail(1002, first);
        s->target = std::move(target);
        s->value = expression();
        return s;
    }
    auto s = makeStmt(StmtKind::Call, first);
    // "Print (New C).M()": a blank before the name's parenthesis makes it the
    // start of the one argument, which goes on after the parenthesis.
    bool spacedParen = t_[start].kind == Tok::Identifier && start + 1 < t_.size() &&
                       t_[start + 1].kind == Tok::Operator && t_[start + 1].text == "(" && t_[start + 1].spaceBefore;
    // For "Print (New C).M()" chain() counts three steps: "(New C)", ".M" and "()". Going back and
    // reading zero steps leaves only Print, and argumentList() then reads the rest as one
    // argument. With a single step, as in "Print (x)", the case below applies.
    if (spacedParen && steps > 1 && (target->kind == ExprKind::Member || target->kind == ExprKind::Index) &&
        (atSeparator() || atSingleLineEnd() || atProcedureEnd())) {
        pos_ = start;
        target = chain(ctx, 0, nullptr);
        argumentList(target->args, false);
        s->target = std::move(target);
        return s;
    }
    if (atSeparator() || atSingleLineEnd() || atProcedureEnd()) {
        // name(a): the parentheses belong to the one argument, passed by value.
        if (target->hasParens && target->kind != ExprKind::Index) {
            // Several arguments in parentheses are allowed only with Call or where the result is
            // used, so "name(a, b)" alone fails.
            if (target->args.size() > 1) fail(1044, first);
            if (target->args.size() == 1 && target->args[0]) {
                // The argument gets a Paren node around it, which makes "name(a)" the same tree as
                // "name (a)" with an expression in parentheses. The node takes the argument's
                // position.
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
        // In "obj.Add (a), b" chain() read ".Add" and "(a)", two steps. Parsing again with one
        // step leaves "(a)" to argumentList(), which also handles "(a) + 1" as one argument.
        pos_ = start;
        target = chain(ctx, steps - 1, nullptr);
    }
    // Only something with a name can take arguments without parentheses; "Me 5" fails here.
    if (target->kind != ExprKind::Name && target->kind != ExprKind::Member &&
        target->kind != ExprKind::WithMember)
        fail(1025, peek());
    target->hasParens = false;
    argumentList(target->args, false);
    s->target = std::move(target);
    return s;
}

StmtPtr Parser::ifStatement(Context& ctx) {
    const Token& ifTok = next();
    auto s = makeStmt(StmtKind::If, ifTok);
    // conditions and blocks run in parallel: block i belongs to condition i, and one block more
    // than conditions is the Else. If, ElseIf and Else together give two conditions and three
    // blocks.
    s->conditions.push_back(expression());
    expectKw(Kw::Then, 1017);
    // Only a line end right after Then opens a block; "If c Then :" is a
    // one-line If whose statement list happens to be empty.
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
            // The statement on the ElseIf line and the lines below it go into the same block.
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
            // Else has to be the last part, so an ElseIf or a second Else after it is an error.
            if (!isKw(Kw::End)) fail(1014, peek());
        }
        break;
    }
    expectKw(Kw::End, 1014);
    expectKw(Kw::If, 1012);
    return s;
}

// If c Then a : b Else c : d — all on one line.
void Parser::singleLineIf(Stmt& s, Context& ctx) {
    // While this is above zero, endOfStatement() accepts Else and End If as the end of a
    // statement. It is a count because one-line Ifs can stand inside each other; an Else then goes
    // to the innermost one, which meets it first.
    ++singleLine_;
    s.blocks.emplace_back();
    singleLineStatements(s.blocks.back(), ctx);
    if (isKw(Kw::Else)) {
        next();
        s.blocks.emplace_back();
        singleLineStatements(s.blocks.back(), ctx);
    }
    --singleLine_;
    // Both words are checked before either is consumed, so another End is left in place and
    // reported by the check below.
    if (isKw(Kw::End) && isKw(Kw::If, 1)) {  // If c Then s End If
        next();
        next();
    }
    if (peek().kind != Tok::Newline && peek().kind != Tok::End) fail(1025, peek());
}

// Reads statements up to the end of the line, Else or End If, without consuming what ended them.
// In "a : b" the colon leads to another round.
void Parser::singleLineStatements(Block& block, Context& ctx) {
    for (;;) {
        // "Then :" or "a :: b" holds an empty statement.
        if (peek().kind != Tok::Colon)
            if (StmtPtr st = statement(ctx)) block.push_back(std::move(st));
        if (peek().kind == Tok::Colon) {
            next();
            // A colon may be the last thing before the end, as in "a :"; another round would look
            // for a statement that is not there.
            if (peek().kind == Tok::Newline || peek().kind == Tok::End || atSingleLineEnd()) return;
            continue;
        }
        if (!atSeparator() && !atSingleLineEnd()) fail(1025, peek());
        return;
    }
}

StmtPtr Parser::selectStatement(Context& ctx) {
    const Token& selTok = next();
    expectKw(Kw::Case, 1021);
    auto s = makeStmt(StmtKind::Select, selTok);
    s->value = expression();
    // The first Case may stand on the next line or follow a colon.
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
                // "Is < 5" compares the selected value with an operator, "1 To 5" is a range, and
                // an item with neither keeps the default kind. All three can be mixed in one list,
                // separated by commas.
                if (isKw(Kw::Is)) {
                    next();
                    const Token& opTok = peek();
                    static const std::pair<std::string_view, BinOp> ops[] = {
                        {"=", BinOp::Eq}, {"<>", BinOp::Ne}, {"<", BinOp::Lt},
                        {">", BinOp::Gt}, {"<=", BinOp::Le}, {">=", BinOp::Ge}};
                    bool found = false;
                    for (auto& [text, op] : ops)
                        if (opTok.kind == Tok::Operator && opTok.text == text) { item.compare = op; found = true; }
                    // Is must be followed by one of the six comparison operators.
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
        // An empty item list is what marks Case Else. Other clauses hold at least one item,
        // because expression() fails when it finds none.
        bool isElse = clause.items.empty();
        blockUntilEnd(clause.body, ctx);
        s->cases.push_back(std::move(clause));
        // Nothing may follow Case Else but End Select; another Case fails at the check for End
        // below.
        if (isElse) break;
    }
    expectKw(Kw::End, 1014);
    expectKw(Kw::Select, 1022);
    return s;
}

StmtPtr Parser::forStatement(Context& ctx) {
    const Token& forTok = next();
    if (isKw(Kw::Each)) {
        next();
        auto s = makeStmt(StmtKind::ForEach, forTok);
        s->target = loopVariable();
        expectKw(Kw::In, 1046);
        s->value = expression();
        // Both kinds of For raise the same counter, so Exit For is accepted in either.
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
    // Without Step the field is not set, which is how a loop with the default step is recognised.
    if (isKw(Kw::Step)) {
        next();
        s->step = expression();
    }
    loopBody(*s, ctx, &ctx.forDepth);
    // Nothing is read after Next. "Next i" therefore fails at the end-of-statement check in
    // statementList().
    expectKw(Kw::Next, 1020);
    return s;
}

// Accepts a plain name only and reports 1040 where nameExpr() would report 1010. In "For a(1) = 0"
// the parenthesis is left over and the caller's check for "=" fails.
ExprPtr Parser::loopVariable() {
    const Token& t = peek();
    if (t.kind != Tok::Identifier || isReserved(t.kw)) fail(1040, t);
    auto e = makeExpr(ExprKind::Name, t);
    e->name = t.text;
    e->lowerName = toLower(t.text);
    next();
    return e;
}

// `exitDepth` counts the loops an Exit statement may leave (null: none, as in While).
void Parser::loopBody(Stmt& s, Context& ctx, int* exitDepth) {
    // The header has to end with a line end or a colon before the body starts.
    endOfStatement();
    // The counter is raised only around the body, so the loop's own header does not count as
    // inside it. It is a count so that leaving an inner loop does not forget the outer one.
    if (exitDepth) ++*exitDepth;
    blockUntilEnd(s.body, ctx);
    if (exitDepth) --*exitDepth;
}

StmtPtr Parser::doStatement(Context& ctx) {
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
        // A condition may stand at Do or at Loop, not at both. With neither, `value` stays unset
        // and the loop has no condition.
        if (s->value) fail(1025, peek());
        s->until = isKw(Kw::Until);
        s->flag = true;  // tested after the body
        next();
        s->value = expression();
    }
    return s;
}

StmtPtr Parser::whileStatement(Context& ctx) {
    const Token& whileTok = next();
    auto s = makeStmt(StmtKind::While, whileTok);
    s->value = expression();
    // There is no Exit for While. Passing null leaves the other counters as they are, so an Exit
    // Do within it still finds an enclosing Do.
    loopBody(*s, ctx, nullptr);
    expectKw(Kw::Wend, 1018);
    return s;
}

// Checks at parse time that there is something to leave. The depths come from the context, which
// starts afresh for each procedure.
StmtPtr Parser::exitStatement(Context& ctx) {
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
        // The word must match the procedure's kind: Exit Function in a Sub fails. Exit Property
        // fits Get, Let and Set, which is why it is tested as neither Sub nor Function.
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

StmtPtr Parser::onErrorStatement() {
    const Token& onTok = next();
    // Two forms exist, "On Error Resume Next" and "On Error GoTo 0"; anything else is a syntax
    // error.
    expectKw(Kw::Error, 1002);
    if (isKw(Kw::Resume)) {
        next();
        expectKw(Kw::Next, 1002);
        return makeStmt(StmtKind::OnErrorResumeNext, onTok);
    }
    expectKw(Kw::GoTo, 1002);
    const Token& zero = peek();
    // The token's text is compared, so a label or another number after GoTo is refused.
    if (zero.kind != Tok::Number || zero.text != "0") fail(1002, zero);
    next();
    return makeStmt(StmtKind::OnErrorGoto0, onTok);
}

StmtPtr Parser::withStatement(Context& ctx) {
    const Token& withTok = next();
    auto s = makeStmt(StmtKind::With, withTok);
    s->target = expression();
    endOfStatement();
    // While this is above zero, a statement may begin with a dot. Nested With blocks each add one,
    // so closing the inner one leaves the outer usable.
    ++ctx.withDepth;
    blockUntilEnd(s->body, ctx);
    --ctx.withDepth;
    expectKw(Kw::End, 1014);
    expectKw(Kw::With, 1029);
    return s;
}

}  // namespace vbs::detail
