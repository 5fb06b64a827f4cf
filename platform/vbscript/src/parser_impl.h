// The parser's class, shared by the files that hold its parts: declarations
// (parser.cpp), statements (parser_statements.cpp) and expressions
// (parser_expressions.cpp).
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ast.h"
#include "compile_error.h"
#include "conversions.h"
#include "lexer.h"

namespace vbs::detail {

// Deep expressions and blocks recurse in the parser and the interpreter: cap
// each, on its own, so that how deep an expression may nest does not depend
// on the blocks around it. An expression is one level, each parenthesis,
// argument, Not or sign in it one more.
inline constexpr int kMaxNesting = 256;
// Running an expression recurses once per level of its tree, and a long
// flat one (1 + 1 + ... ) is as deep as it has operators: cap the height.
inline constexpr int kMaxExpressionHeight = 2000;

// Words that cannot name a variable; the others (Property, Step, ...) only
// mean something in their statements.
inline bool isReserved(Kw kw) {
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

    void program();
    void expressionText();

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
    // Inside a one-line If: Else, or the End If VBScript tolerates at its end.
    bool atSingleLineEnd() const {
        return singleLine_ > 0 && (isKw(Kw::Else) || (isKw(Kw::End) && isKw(Kw::If, 1)));
    }
    // End Sub, End Function, End Property or End Class right after a statement
    // on its line ends the statement, as in "Function F() F = 1 End Function".
    bool atProcedureEnd() const {
        return isKw(Kw::End) && (isKw(Kw::Sub, 1) || isKw(Kw::Function, 1) || isKw(Kw::Property, 1) ||
                                 isKw(Kw::Class, 1));
    }
    void endOfStatement() {
        if (atSingleLineEnd() || atProcedureEnd()) return;
        if (!atSeparator()) fail(1025, peek());
    }
    // Records the height of a node built from parsed parts; too high fails.
    ExprPtr measured(ExprPtr e) {
        int h = 0;
        if (e->a) h = std::max(h, e->a->height);
        if (e->b) h = std::max(h, e->b->height);
        for (const ExprPtr& arg : e->args)
            if (arg) h = std::max(h, arg->height);
        e->height = h + 1;
        if (e->height > kMaxExpressionHeight) fail(1001, peek(), "Expression too complex");
        return e;
    }
    // Sub or Function (maybe Public or Private) where only the top level may define one.
    bool topLevelProcedureFollows(const Context& ctx) const {
        if (ctx.proc != nullptr || ctx.cls != nullptr) return false;
        size_t k = isKw(Kw::Public) || isKw(Kw::Private) ? 1 : 0;
        return isKw(Kw::Sub, k) || isKw(Kw::Function, k);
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
    // A variable or procedure name read from the identifier at the current token.
    ExprPtr nameExpr() {
        auto e = makeExpr(ExprKind::Name, peek());
        e->name = identifier();
        e->lowerName = toLower(e->name);
        return e;
    }

    // --- Declarations ---------------------------------------------------------
    void topLevelStatement(Context& ctx);
    std::unique_ptr<ProcDecl> procedure(ClassDecl* cls, bool isPublic, bool isDefault);
    void classDecl();
    // (n, m) after a declared name; false for "()".
    bool arrayBounds(std::vector<ExprPtr>& bounds);

    // --- Statements -----------------------------------------------------------
    // Statements of a block until one that closes it (End, Else, Loop, ...).
    void blockUntilEnd(Block& block, Context& ctx);
    void statementList(Block& block, Context& ctx);
    StmtPtr statement(Context& ctx);
    StmtPtr dimStatement(Context& ctx, const Token& first);
    void declareLocal(Context& ctx, const std::string& name, const Token& at);
    StmtPtr redimStatement(Context&);
    StmtPtr eraseStatement();
    void constStatement(Context& ctx, bool global);
    // A literal, optionally signed: the only thing a Const may hold.
    Value constantValue();
    StmtPtr setStatement(Context& ctx);
    StmtPtr callStatement(Context& ctx);
    // An assignment `target = value` or a call `name args` / `name(args)`.
    StmtPtr simpleStatement(Context& ctx);
    StmtPtr ifStatement(Context& ctx);
    // If c Then a : b Else c : d — all on one line.
    void singleLineIf(Stmt& s, Context& ctx);
    void singleLineStatements(Block& block, Context& ctx);
    StmtPtr selectStatement(Context& ctx);
    StmtPtr forStatement(Context& ctx);
    ExprPtr loopVariable();
    // `exitDepth` counts the loops an Exit statement may leave (null: none, as in While).
    void loopBody(Stmt& s, Context& ctx, int* exitDepth);
    StmtPtr doStatement(Context& ctx);
    StmtPtr whileStatement(Context& ctx);
    StmtPtr exitStatement(Context& ctx);
    StmtPtr onErrorStatement();
    StmtPtr withStatement(Context& ctx);

    // --- Expressions ----------------------------------------------------------
    // A name with its member accesses and argument lists: a.b(1).c
    // Stops after `maxSteps` postfix parts when maxSteps >= 0.
    ExprPtr chain(Context& ctx, int maxSteps, int* steps);
    ExprPtr postfix(ExprPtr e, int maxSteps, int* steps);
    // Comma-separated arguments; an empty one is a missing argument (null).
    void argumentList(std::vector<ExprPtr>& args, bool inParens);
    ExprPtr expression();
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

    ExprPtr binaryLevel(size_t level);

    template <class F>
    ExprPtr nested(F f) {
        if (++expressionDepth_ > kMaxNesting) fail(1001, peek(), "Expression too complex");
        ExprPtr e = f();
        --expressionDepth_;
        return e;
    }

    ExprPtr unary();
    ExprPtr power();
    // A signed operand of ^: VBScript negates before it raises, -3^2 is 9.
    ExprPtr powerOperand();
    ExprPtr primary();
    // (obj).Member is allowed; nothing else follows a parenthesis.
    ExprPtr postfixOfParen(ExprPtr e);
    std::vector<Token> t_;
    size_t pos_ = 0;
    Chunk& chunk_;
    int singleLine_ = 0;
    int depth_ = 0;            // statements
    int expressionDepth_ = 0;
};

}  // namespace vbs::detail
