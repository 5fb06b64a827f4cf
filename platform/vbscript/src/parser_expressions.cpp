// Parsing expressions: precedence levels, names, member accesses, arguments.
#include "conversions.h"
#include "parser_impl.h"

namespace vbs::detail {

// A name with its member accesses and argument lists: a.b(1).c
// Stops after `maxSteps` postfix parts when maxSteps >= 0.
ExprPtr Parser::chain(Context& ctx, int maxSteps, int* steps) {
    // Three starts are possible: a dot that refers to the enclosing With, Me, or a plain name.
    // Whatever follows is left to postfix().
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
        e = nameExpr();
    }
    return postfix(std::move(e), maxSteps, steps);
}

// Wraps `e` in one node after another, so the last access becomes the root. Each ".name" and each
// argument list is one step: a.b(1).c has three. simpleStatement() uses the count to parse the
// same tokens again with fewer steps.
ExprPtr Parser::postfix(ExprPtr e, int maxSteps, int* steps) {
    int count = 0;
    for (;;) {
        if (maxSteps >= 0 && count >= maxSteps) break;
        if (isOp(".") && !peek().spaceBefore) {  // "Print .Count" passes a With member
            const Token& dot = next();
            const Token& nameTok = peek();
            if (nameTok.kind != Tok::Identifier) fail(1010, nameTok);
            next();
            auto m = makeExpr(ExprKind::Member, dot);
            // Errors about a member should point at its name, so the position taken from the dot
            // is replaced.
            m->line = nameTok.line;
            m->column = nameTok.column;
            m->a = std::move(e);
            m->name = nameTok.text;
            m->lowerName = toLower(nameTok.text);
            e = measured(std::move(m));
        } else if (isOp("(")) {
            const Token& open = peek();
            // The first parentheses after a name belong to that node itself, as call arguments or
            // indexes. In a(1)(2) the node already has its parentheses, so the second pair gets an
            // Index node around it.
            bool attach = !e->hasParens && (e->kind == ExprKind::Name || e->kind == ExprKind::Member ||
                                             e->kind == ExprKind::WithMember);
            if (!attach) {
                auto idx = makeExpr(ExprKind::Index, open);
                idx->a = std::move(e);
                e = std::move(idx);
            }
            next();
            // Set even for "()", so that f() can be told from f although both have no arguments.
            e->hasParens = true;
            if (!isOp(")")) argumentList(e->args, true);
            expectOp(")", 1006);
            // The arguments were added after the node was built, so its height has to be worked
            // out again.
            e = measured(std::move(e));
        } else {
            break;
        }
        ++count;
    }
    if (steps) *steps = count;
    return e;
}

// Comma-separated arguments; an empty one is a missing argument (null).
void Parser::argumentList(std::vector<ExprPtr>& args, bool inParens) {
    // "a,,b" gives a, null, b, and "a," gives a, null: a comma always has a place on both sides of
    // it. Without any comma or expression the list stays empty.
    for (;;) {
        if (isOp(",")) {
            args.push_back(nullptr);
            next();
            continue;
        }
        // Reached with arguments already stored only after a comma, which is why the place behind
        // that comma is filled with null.
        if ((inParens && isOp(")")) || (!inParens && (atSeparator() || atSingleLineEnd() || atProcedureEnd()))) {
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

ExprPtr Parser::expression() {
    // The counter is not restored when something throws, which does no harm because the error ends
    // the parse.
    if (++expressionDepth_ > kMaxNesting) fail(1001, peek(), "Expression too complex");
    ExprPtr e = binaryLevel(0);
    --expressionDepth_;
    return e;
}

// Each level parses its operands one level tighter and then joins them while its own operators
// follow. 10 - 4 - 3 becomes (10 - 4) - 3, because the right operand never takes in an operator of
// the same level.
ExprPtr Parser::binaryLevel(size_t level) {
    if (level == levels().size()) return unary();
    // The 5 is the index of the empty row in levels(). Adding or removing a row before it means
    // changing this number too.
    if (level == 5) {  // Not binds looser than comparisons
        if (isKw(Kw::Not)) {
            const Token& notTok = next();
            auto e = makeExpr(ExprKind::Unary, notTok);
            e->op = static_cast<uint8_t>(UnOp::Not);
            // The operand is read at this same level, so Not Not a works and Not a = b means Not
            // (a = b), while a following And stays outside. nested() counts the recursion, which
            // does not pass through expression().
            e->a = nested([&] { return binaryLevel(5); });
            return measured(std::move(e));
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
        left = measured(std::move(e));
    }
    return left;
}

ExprPtr Parser::unary() { return power(); }

// Joins from the left: 2^3^2 is (2^3)^2, which is 64.
ExprPtr Parser::power() {
    ExprPtr left = powerOperand();
    while (isOp("^")) {
        const Token& opTok = next();
        auto e = makeExpr(ExprKind::Binary, opTok);
        e->op = static_cast<uint8_t>(BinOp::Pow);
        e->a = std::move(left);
        e->b = powerOperand();
        left = measured(std::move(e));
    }
    return left;
}

// The sign is taken before any operator is looked at, on either side of ^, so 2^-1 needs no
// parentheses. Signs may repeat, each counting as one level of nesting.
ExprPtr Parser::powerOperand() {
    if (isOp("-") || isOp("+")) {
        const Token& opTok = next();
        auto e = makeExpr(ExprKind::Unary, opTok);
        e->op = static_cast<uint8_t>(opTok.text == "-" ? UnOp::Neg : UnOp::Plus);
        e->a = nested([&] { return powerOperand(); });
        e->sourceLiteral = e->a->sourceLiteral;  // -1 is still a number typed in the source
        return measured(std::move(e));
    }
    return primary();
}

ExprPtr Parser::primary() {
    const Token& t = peek();
    switch (t.kind) {
    case Tok::Number: case Tok::String: case Tok::Date: {
        auto e = makeExpr(ExprKind::Literal, t);
        e->value = t.value;
        // Dates, True, False and the empty values do not get this mark; only numbers and strings
        // typed in the source do.
        e->sourceLiteral = t.kind == Tok::Number || t.kind == Tok::String;
        next();
        return e;
    }
    case Tok::Operator:
        if (t.text == "(") {
            next();
            // The parentheses stay in the tree as a node of their own. callStatement() relies on
            // it to refuse a Call that holds nothing but a parenthesised expression.
            auto e = makeExpr(ExprKind::Paren, t);
            e->a = expression();
            expectOp(")", 1006);
            return postfixOfParen(measured(std::move(e)));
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
    // No member access is read after the class name, so using the new object at once takes
    // parentheses: (New C).M.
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
        // Checked here so that a reserved word reports 1023; nameExpr() would report 1010. Words
        // such as Step pass and are ordinary names.
        if (isReserved(t.kw)) fail(1023, t);
        Context ctx;
        return chain(ctx, -1, nullptr);
    }
}

// (obj).Member and (expr)(i) call or index what the parentheses give.
ExprPtr Parser::postfixOfParen(ExprPtr e) {
    // A dot after a blank is left alone, as in postfix(). An argument list always makes an Index
    // node here, since a Paren node takes no arguments itself.
    if ((isOp(".") && !peek().spaceBefore) || isOp("(")) return postfix(std::move(e), -1, nullptr);
    return e;
}

}  // namespace vbs::detail
