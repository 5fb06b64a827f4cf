// Parsing a text: its top level, Subs, Functions and Classes.
#include "parser.h"

#include "conversions.h"
#include "parser_impl.h"

namespace vbs::detail {

// Reads a whole text. Option Explicit counts only before the first statement, so it is looked for
// once ahead of the loop. Procedures, classes, constants and variables go straight into chunk_,
// and code that runs goes into its top-level body. A failure throws out of the parse and leaves
// chunk_ filled up to that point.
void Parser::program() {
    Context top;  // no procedure: the text's top level
    skipSeparators();
    if (isKw(Kw::Option)) {
        next();
        expectKw(Kw::Explicit, 1002);
        chunk_.optionExplicit = true;
        endOfStatement();
        skipSeparators();
    }
    // Tok::End is the mark after the last token, not the word End. next() stays on the final
    // token, so peek() remains valid here.
    while (peek().kind != Tok::End) {
        if (isKw(Kw::Option)) fail(1024, peek());  // only as the first statement
        topLevelStatement(top);
        skipSeparators();
    }
}

void Parser::expressionText() {
    chunk_.value = expression();
    skipSeparators();
    if (peek().kind != Tok::End) fail(1025, peek());
}

void Parser::topLevelStatement(Context& ctx) {
    // A reference into t_, which the parser does not change while it runs, so it still names the
    // statement's first word after next() has moved on.
    const Token& first = peek();
    bool isPublic = true, hasScope = false, isDefault = false;
    if (isKw(Kw::Public) || isKw(Kw::Private)) {
        isPublic = isKw(Kw::Public);
        hasScope = true;
        next();
        if (isKw(Kw::Default)) { isDefault = true; next(); }
    }
    if (isKw(Kw::Sub) || isKw(Kw::Function) || isKw(Kw::Property)) {
        // Default has a meaning only on class members. The error points at the word Public or
        // Private, since that is where the statement began.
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
    // No scope word and no declaration of its own kind, so the statement joins the code that runs
    // at the top level.
    statementList(chunk_.topLevel.body, ctx);
}

// Called with Sub, Function or Property as the current token, and returns with everything through
// its closing End pair consumed. A null `cls` means the top level, where Property is refused. The
// caller sets `chunk` and stores the result.
std::unique_ptr<ProcDecl> Parser::procedure(ClassDecl* cls, bool isPublic, bool isDefault) {
    const Token& kwTok = next();
    auto proc = std::make_unique<ProcDecl>();
    proc->isPublic = isPublic;
    proc->isDefault = isDefault;
    proc->owner = cls;
    // Kept because the word after End must match the one that opened the procedure: Property Get,
    // Let and Set are closed by End Property.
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
            // Only ByVal changes the flag. ByRef is read and dropped because it states the
            // default.
            if (isKw(Kw::ByVal)) { p.byRef = false; next(); }
            else if (isKw(Kw::ByRef)) next();
            p.name = identifier();
            // "a()" marks an array parameter. The parentheses are accepted but leave nothing in
            // the declaration.
            if (isOp("(")) { next(); expectOp(")", 1006); }
            proc->params.push_back(std::move(p));
            if (!isOp(",")) break;
            next();
        }
        expectOp(")", 1006);
    }
    // Let and Set receive the assigned value as a parameter, so an empty list cannot work.
    if ((proc->kind == ProcKind::PropertyLet || proc->kind == ProcKind::PropertySet) && proc->params.empty())
        fail(1054, nameTok);
    if (cls && (proc->lowerName == "class_initialize" || proc->lowerName == "class_terminate") &&
        !proc->params.empty())
        fail(1053, nameTok);
    // A statement may follow the header on its line: "Sub S() x = 1 End Sub".
    if (!atSeparator() && !atProcedureEnd() && peek().kind != Tok::Identifier) fail(1025, peek());
    // A fresh context keeps loops and With blocks around the definition out of the body: an Exit
    // For inside the procedure cannot refer to a For outside it.
    Context ctx;
    ctx.proc = proc.get();
    ctx.cls = cls;
    // The block stops before any closing word, including a stray Loop or Next; the expectKw after
    // it turns those into error 1014.
    blockUntilEnd(proc->body, ctx);
    expectKw(Kw::End, 1014);
    if (!isKw(endKw)) fail(endKw == Kw::Sub ? 1016 : endKw == Kw::Function ? 1015 : 1050, peek());
    next();
    endOfStatement();
    return proc;
}

void Parser::classDecl() {
    next();  // Class
    auto cls = std::make_unique<ClassDecl>();
    cls->line = peek().line;
    cls->column = peek().column;
    cls->name = identifier();
    cls->lowerName = toLower(cls->name);
    endOfStatement();
    skipSeparators();
    // Here the word End closes the class, while Tok::End below means that the text ran out first.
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
                // "()" gives a dynamic array without bounds, "(3)" a fixed one with one bound.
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
bool Parser::arrayBounds(std::vector<ExprPtr>& bounds) {
    // The caller has already seen the "(". "(2, 3)" adds two expressions and returns true; "()"
    // adds none and returns false.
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

void parseChunk(std::vector<Token> tokens, Chunk& chunk) {
    Parser(std::move(tokens), chunk).program();
}

void parseExpressionChunk(std::vector<Token> tokens, Chunk& chunk) {
    Parser(std::move(tokens), chunk).expressionText();
}

}  // namespace vbs::detail
