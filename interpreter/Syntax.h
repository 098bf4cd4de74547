#pragma once

#include "Diagnostic.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The program as the parser reads it, before names and types are checked.

enum class NodeKind {
    // expressions
    Integer,     // number
    Floating,    // number
    Text,        // text
    Boolean,     // number: 0 or 1
    Name,        // text: the name, std:: and the like included
    Unary,       // text: - + ! ; one child
    Increment,   // text: ++ or --; `prefix`; one child
    Binary,      // text: the operator; two children
    Logical,     // text: && or ||; two children
    Assignment,  // text: = or += and the like; two children
    Conditional, // three children
    Call,        // children: the callee, then the arguments
    Member,      // text: the member's name; `arrow` for ->; one child
    Index,       // two children: what is indexed, the index
    Cast,        // text: the type's name; one child
    // statements
    Block,       // children: the statements
    Expression,  // one child
    Declaration, // text: the type; children: Declarator nodes
    Declarator,  // text: the name; the initialiser as its child, if any
    If,          // children: condition, then, else (if any)
    For,         // children: init, condition, step, body (each may be an Empty node)
    While,       // children: condition, body
    DoWhile,     // children: body, condition
    Break,
    Continue,
    Return,
    Empty,
};

struct Node;
using NodePtr = std::unique_ptr<Node>;

struct Node {
    NodeKind kind;
    TextPosition at;
    std::string text;
    std::vector<NodePtr> children;
    std::int64_t integer = 0;
    double floating = 0;
    bool prefix = false;
    bool arrow = false;
    bool constant = false;      // Declaration: const
    bool parenthesised = false; // an expression written in parentheses
    bool braced = false;        // Declarator: initialised in braces, int k{5}

    Node(NodeKind k, TextPosition p) : kind(k), at(p) {}
    Node* Child(std::size_t i) const { return children[i].get(); }
};
