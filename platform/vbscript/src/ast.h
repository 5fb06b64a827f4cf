// The compiled form of a script: a tree whose names are resolved to slots
// (locals, globals, class fields), procedures, built-ins or constants.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "vbscript/value.h"

namespace vbs::detail {

struct Builtin;
struct ClassDecl;
struct ProcDecl;

enum class BinOp : uint8_t {
    Add, Sub, Mul, Div, IntDiv, Mod, Pow, Concat,
    Eq, Ne, Lt, Gt, Le, Ge, Is,
    And, Or, Xor, Eqv, Imp,
};
enum class UnOp : uint8_t { Neg, Plus, Not };

enum class ExprKind : uint8_t {
    // Produced by the parser.
    Literal,      // value
    Name,         // name [ (args) ]: resolved by the compiler into one of the kinds below
    Member,       // a.name [ (args) ]
    WithMember,   // .name [ (args) ] inside With; slot = hidden local holding the With object
    Index,        // a(args) where a is not a plain name: a(1)(2), obj.M(1)(2)
    Unary,
    Binary,
    Paren,        // (a): passed by value even to a ByRef parameter
    New,          // New ClassName
    Me,
    // Produced by the compiler from Name.
    Local,        // slot in the procedure's frame (args index into the array it holds)
    Global,       // slot in the global table
    Field,        // slot of Me's fields (inside a class)
    ProcCall,     // script procedure `proc`
    BuiltinCall,  // built-in function `builtin`
    MeMember,     // method or property of Me used without "Me."
    Undefined,    // Option Explicit and no declaration: "Variable is undefined"
    UnknownCall,  // call of a name nothing declares: "Type mismatch"
};

struct Expr;
using ExprPtr = std::unique_ptr<Expr>;

struct Expr {
    ExprKind kind = ExprKind::Literal;
    uint8_t op = 0;            // BinOp or UnOp
    bool hasParens = false;    // name(...) written with parentheses
    bool sourceLiteral = false;  // a number or string written in the source (for comparisons)
    int line = 0;
    int column = 1;
    int slot = -1;             // Local, Global, Field: the slot; ProcCall: the procedure id
    int height = 1;            // levels of the tree below and including this node
    Value value;               // Literal
    std::string name;          // as written
    std::string lowerName;
    ExprPtr a, b;              // operands; object of Member
    std::vector<ExprPtr> args;
    Value* global = nullptr;   // Global: the variable itself (global storage never moves)
    const Builtin* builtin = nullptr;
    ClassDecl* cls = nullptr;
    // Member call site cache: objects with this member table key use `cachedMember`.
    mutable const void* cachedKey = nullptr;
    mutable int cachedMember = -1;
};

enum class StmtKind : uint8_t {
    Call, Assign, Set, Dim, ReDim, Erase, If, Select, For, ForEach, Do, While,
    ExitDo, ExitFor, ExitProc, OnErrorResumeNext, OnErrorGoto0, With, Nop,
};

struct Stmt;
using StmtPtr = std::unique_ptr<Stmt>;
using Block = std::vector<StmtPtr>;

struct CaseItem {
    enum Kind : uint8_t { Equal, Range, Compare } kind = Equal;
    BinOp compare = BinOp::Eq;  // Case Is <op> x
    ExprPtr a, b;
};

struct CaseClause {
    std::vector<CaseItem> items;  // empty for Case Else
    Block body;
};

struct DimItem {
    ExprPtr target;               // variable
    std::vector<ExprPtr> bounds;  // upper bounds; empty for a scalar, `()` gives hasEmptyBounds
    bool dynamic = false;         // Dim a()
};

struct Stmt {
    StmtKind kind = StmtKind::Nop;
    int line = 0;
    int column = 1;
    ExprPtr target;   // Assign/Set target, call expression, For variable, With object
    ExprPtr value;    // Assign/Set value; For start; Do/While condition
    ExprPtr limit;    // For end
    ExprPtr step;     // For step
    bool flag = false;  // ReDim Preserve; Do: condition after the body; Do: Until
    bool until = false;
    int slot = -1;    // With: hidden local; ForEach: hidden local for the items
    std::vector<ExprPtr> conditions;   // If / ElseIf conditions
    std::vector<Block> blocks;         // If blocks (one per condition, then Else)
    Block body;                        // loops, With
    std::vector<CaseClause> cases;     // Select Case
    std::vector<DimItem> dims;         // Dim/ReDim/Erase items
};

struct ParamDecl {
    std::string name;
    bool byRef = true;
};

enum class ProcKind : uint8_t { Sub, Function, PropertyGet, PropertyLet, PropertySet };

struct ProcDecl {
    std::string name;
    std::string lowerName;
    ProcKind kind = ProcKind::Sub;
    bool isPublic = true;
    bool isDefault = false;
    int line = 0;
    int column = 1;
    std::vector<ParamDecl> params;
    Block body;
    ClassDecl* owner = nullptr;
    // Frame layout: slot 0 holds the result, 1..params, then locals and hidden slots.
    int frameSize = 1;
    std::unordered_map<std::string, int> locals;  // lower name → slot
    std::unordered_map<std::string, Value> constants;  // local Const
    int id = -1;                        // index among the script's procedures
    struct Chunk* chunk = nullptr;
    // Code that Execute or Eval runs inside a Function: the Function's name
    // (lower case) stands for its result, held in slot `resultSlot`.
    std::string resultName;
    int resultSlot = 0;
};

struct FieldDecl {
    std::string name;
    bool isPublic = true;
    std::vector<ExprPtr> bounds;  // Dim a(3) inside a class
    bool dynamic = false;
    int line = 0;
};

// A class member as scripts see it from outside (and inside via Me).
struct ClassMember {
    std::string name;
    bool isPublic = true;
    int field = -1;
    ProcDecl* get = nullptr;   // Function, Sub or Property Get
    ProcDecl* let = nullptr;
    ProcDecl* set = nullptr;
};

struct ClassDecl {
    std::string name;
    std::string lowerName;
    int line = 0;
    int column = 1;
    std::vector<FieldDecl> fields;
    std::vector<std::unique_ptr<ProcDecl>> methods;
    std::vector<ClassMember> members;
    std::unordered_map<std::string, int> memberIndex;  // lower name → members index
    int defaultMember = -1;
    ProcDecl* initialize = nullptr;
    ProcDecl* terminate = nullptr;
};

// One loaded text.
struct Chunk {
    std::vector<std::string> lines;
    int firstLine = 1;
    bool optionExplicit = false;
    ProcDecl topLevel;  // the text's top-level code; its variables are globals
    std::vector<std::unique_ptr<ProcDecl>> procs;
    std::vector<std::unique_ptr<ClassDecl>> classes;
    // A top-level name with where it was declared (for "Name redefined").
    struct Declared {
        std::string lowerName;
        int line = 0;
        int column = 1;
        Value value;  // constants only
    };
    std::vector<Declared> constants;  // top-level Const, in order
    std::vector<Declared> globals;    // top-level Dim, Public and Private names
    // Text of Execute or Eval run inside a procedure: the procedure whose
    // variables it sees (its frame starts with references to them).
    const ProcDecl* enclosing = nullptr;
    ExprPtr value;  // Eval's expression, evaluated in topLevel's frame
    // Frames of its code that run, and calls on their way into one: while
    // any is, the chunk stays even when all its procedures have been replaced.
    int running = 0;
};

}  // namespace vbs::detail
