/*
 * Turns program text into a tree of nodes by recursive descent, or throws ProgramTextError with a
 * Czech message at the first mistake. ParseProgram hands the tokens to a Parser, whose one
 * position only moves forward. Statement chooses a handler by the word at hand; handlers call back
 * into Statement for bodies and into Expression, from which each level of binding calls the next
 * tighter one, down to Primary. Much of the code recognises valid C++ or common slips merely to
 * refuse them by name. Counters shared by the methods bound how deep recursion and tree may grow.
 */
#include "Parser.h"

#include "Builtins.h"
#include "Lexer.h"
#include "NearestName.h"

#include <array>
#include <cctype>
#include <set>

namespace {

// Statement, Assignment and Unary each take one level while they run, so a pair of parentheses
// costs two. A plain x; at the top uses 3, hence 98 pairs around x reach 199 and the 99th goes
// over the limit.
constexpr int kMaxNesting = 200;
constexpr int kMaxElseIfs = 1000;
// Operators in a row (a + b + c, x++ ++, f()()) nest the tree as deeply as parentheses do.
constexpr int kMaxChain = 500;

const std::set<std::string, std::less<>> kTypeNames = {"int",    "double", "bool",   "auto",
                                                       "String", "TColor", "TCanvas"};
// These words still count as types in IsTypeWord, so that float x reaches Declaration and gets the
// message that suggests double, not the one for an unknown type.
const std::set<std::string, std::less<>> kUnsupportedTypes = {
    "float",       "char",   "long",       "short",         "unsigned", "signed",
    "std::string", "string", "AnsiString", "UnicodeString", "size_t",   "std::size_t"};

// The words of C++ that cannot name a variable.
const std::set<std::string, std::less<>> kKeywords = {
    "alignas",  "alignof",  "and",         "asm",      "auto",      "bool",      "break",
    "case",     "catch",    "char",        "class",    "const",     "constexpr", "continue",
    "default",  "delete",   "do",          "double",   "else",      "enum",      "explicit",
    "extern",   "false",    "float",       "for",      "friend",    "goto",      "if",
    "inline",   "int",      "long",        "mutable",  "namespace", "new",       "noexcept",
    "not",      "nullptr",  "operator",    "or",       "private",   "protected", "public",
    "register", "return",   "short",       "signed",   "sizeof",    "static",    "struct",
    "switch",   "template", "this",        "throw",    "true",      "try",       "typedef",
    "typename", "union",    "unsigned",    "using",    "virtual",   "void",      "volatile",
    "while",    "xor",      "static_cast", "decltype", "concept",   "requires",  "consteval"};

struct Unsupported {
    const char* word;
    const char* message;
};
// Searched both at the start of a statement and in NamedPrimary, so new gets the same message
// whether it opens a statement or stands after an equals sign.
constexpr std::array kUnsupportedStatements = {
    Unsupported{"switch", "příkaz switch tu není podporován; použijte if a else"},
    Unsupported{"case", "příkaz switch (a case) tu není podporován; použijte if a else"},
    Unsupported{"goto", "příkaz goto tu není podporován"},
    Unsupported{"class", "vlastní třídy tu nejsou podporovány"},
    Unsupported{"struct", "vlastní struktury (struct) tu nejsou podporovány"},
    Unsupported{"union", "union tu není podporován"},
    Unsupported{"enum", "výčtové typy (enum) tu nejsou podporovány"},
    Unsupported{"typedef", "typedef tu není podporován"},
    Unsupported{"using", "using tu není podporován"},
    Unsupported{"namespace", "jmenné prostory (namespace) tu nejsou podporovány"},
    Unsupported{"template", "šablony (template) tu nejsou podporovány"},
    Unsupported{"try", "výjimky (try, catch, throw) tu nejsou podporovány"},
    Unsupported{"throw", "výjimky (try, catch, throw) tu nejsou podporovány"},
    Unsupported{"static", "statické proměnné tu nejsou podporovány"},
    Unsupported{"new", "new a delete tu nejsou podporovány"},
    Unsupported{"delete", "new a delete tu nejsou podporovány"},
};

// Good for one parse: the position is never set back, and after a Fail the counters and open
// blocks stay as they were. The token list must end with an End token, since Take and the loops
// rely on meeting it.
class Parser {
  public:
    explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    NodePtr Program() {
        auto block = std::make_unique<Node>(NodeKind::Block, Current().at);
        while (Current().kind != TokenKind::End) {
            // Without this check a stray brace would fall through Statement down to Primary and be
            // reported as a missing expression.
            if (Current().Is("}"))
                Fail(Current().at,
                     "přebývá " + Quoted("}") + ": k ní chybí otevírací " + Quoted("{"));
            block->children.push_back(Statement());
        }
        return block;
    }

  private:
    const Token& Current() const { return tokens_[pos_]; }
    const Token& Ahead(std::size_t n) const {
        // Looking past the end gives the last token, so callers may look ahead without checking
        // how many tokens remain.
        return tokens_[std::min(pos_ + n, tokens_.size() - 1)];
    }
    // At the very start this is the first token itself. Its main use is the end position of the
    // token after which something is missing.
    const Token& Previous() const { return tokens_[pos_ > 0 ? pos_ - 1 : 0]; }
    const Token& Take() {
        const Token& token = tokens_[pos_];
        // End is never consumed, so Current stays valid however often Take is called. The returned
        // reference points into tokens_, which does not change during the parse, so callers go on
        // using it after further Takes.
        if (token.kind != TokenKind::End)
            ++pos_;
        return token;
    }
    bool Accept(std::string_view punctuator) {
        if (!Current().Is(punctuator))
            return false;
        Take();
        return true;
    }

    // Nothing in the parser catches the exception, so the first error ends the parse. The noreturn
    // mark lets methods such as Primary end in a Fail without a return after it.
    [[noreturn]] static void Fail(TextPosition at, const std::string& message) {
        throw ProgramTextError(at, message);
    }

    std::string Describe(const Token& token) const {
        switch (token.kind) {
        case TokenKind::End:
            return "konec programu";
        case TokenKind::Text:
            return "text";
        default:
            return Quoted(token.text);
        }
    }

    void Expect(std::string_view punctuator) {
        if (Accept(punctuator))
            return;
        // A missing semicolon is reported where it belongs, at the end of the previous token; the
        // current token may stand several lines lower. The likelier causes are tested first, as
        // each of them would otherwise read as a missing semicolon.
        if (punctuator == ";") {
            // Expression refuses commas itself, so this catches those after something else that
            // needs a semicolon, such as break or the condition of a do loop.
            if (Current().Is(","))
                Fail(Current().at, "čárka mezi výrazy tu není podporována; rozdělte je do "
                                   "příkazů se středníky");
            // In x := 5 the expression ends after x, and the colon and the equals sign follow as
            // two tokens.
            if (Current().Is(":") && Ahead(1).Is("="))
                Fail(Current().at,
                     Quoted(":=") + " je přiřazení z Pascalu; v C++ se přiřazuje " + Quoted("="));
            if (Current().Is(")"))
                Fail(Current().at,
                     "přebývá " + Quoted(")") + ": k ní chybí otevírací " + Quoted("("));
            Fail(Previous().end, "chybí středník " + Quoted(";"));
        }
        if (Current().kind == TokenKind::End)
            Fail(Previous().end, "chybí " + Quoted(std::string(punctuator)));
        Fail(Current().at,
             "chybí " + Quoted(std::string(punctuator)) + " před " + Describe(Current()));
    }

    // Holds one level of nesting for as long as the method that declares it runs; the destructor
    // gives it back on every return. It is not copyable, as a copy would give back a level that
    // was never taken.
    struct Depth {
        explicit Depth(Parser& parser) : parser_(parser) {
            if (++parser_.depth_ > kMaxNesting)
                Fail(parser_.Current().at, "program je příliš hluboce vnořený");
        }
        ~Depth() { --parser_.depth_; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
        Parser& parser_;
    };

    // Binary and Postfix build such rows in a loop, without recursion, so Depth does not notice
    // them although the tree deepens with each operator. The 500th operator still passes, the
    // 501st fails.
    void Chained(TextPosition at) {
        if (++chain_ > kMaxChain)
            Fail(at, "příkaz je příliš dlouhý; rozdělte ho na víc příkazů");
    }

    NodePtr Make(NodeKind kind, TextPosition at) const { return std::make_unique<Node>(kind, at); }

    // Statements

    NodePtr Statement() {
        Depth depth(*this);
        // The count belongs to one statement. A nested statement starts again from zero, so a long
        // program of short statements never meets the limit.
        chain_ = 0;
        const Token& token = Current();
        if (token.Is("{"))
            return Block();
        if (token.kind == TokenKind::End) // while (x) at the very end
            Fail(Previous().end,
                 "program končí, ale za " + Describe(Previous()) + " ještě chybí příkaz");
        if (token.Is(";")) {
            Take();
            return Make(NodeKind::Empty, token.at);
        }
        if (token.kind == TokenKind::Name) {
            // Has to come before the test for two names in a row, which would report class A or
            // struct P as an unknown type.
            for (const Unsupported& unsupported : kUnsupportedStatements)
                if (token.text == unsupported.word)
                    Fail(token.at, unsupported.message);
            if (token.text == "if")
                return If();
            if (token.text == "for")
                return For();
            if (token.text == "while")
                return While();
            if (token.text == "do")
                return DoWhile();
            // An If takes its own else, so one that arrives here has no partner. In if (x) { a();
            // else b(); the innermost open block is the one after the if, so the message asks
            // about its closing brace and names the line where it opened.
            if (token.text == "else")
                Fail(token.at, Quoted("else") + " bez " + Quoted("if") +
                                   (!openBlocks_.empty() && openBlocks_.back().afterIf
                                        ? "; nechybí před ním " + Quoted("}") +
                                              ", která uzavře blok z řádku " +
                                              std::to_string(openBlocks_.back().at.line) + "?"
                                        : ""));
            // The exact keywords handled above never get here; what is left is a name before a
            // parenthesis that may be a slip for one of them.
            if (Ahead(1).Is("("))
                MisspelledKeyword(token);
            if (token.text == "break" || token.text == "continue")
                return Jump(token.text == "break" ? NodeKind::Break : NodeKind::Continue);
            if (token.text == "return")
                return Return();
            if (token.text == "std" && Ahead(1).Is("::"))
                StandardLibraryType(token.at, Ahead(2));
            // No expression has two names side by side, so apart from the type words this can only
            // be a type that is not known or a misspelled word.
            if (Ahead(1).kind == TokenKind::Name && !IsTypeWord(token))
                UnknownType(token);
            // Tested last among the names: what remains, such as int(x); or a call, is parsed as
            // an expression.
            if (StartsDeclaration()) {
                NodePtr declaration = Declaration();
                Expect(";");
                return declaration;
            }
        }
        auto statement = Make(NodeKind::Expression, token.at);
        statement->children.push_back(Expression());
        Expect(";");
        return statement;
    }

    // std::string and the containers, which a learner may know from elsewhere.
    static void StandardLibraryType(TextPosition at, const Token& name) {
        if (name.text == "string" || name.text == "wstring")
            Fail(at, UnsupportedType("std::" + name.text));
        if (name.text == "vector" || name.text == "array")
            Fail(at, "pole (std::" + name.text + ") tu nejsou podporována");
    }

    // Two names in a row start a declaration whose type is not one of ours.
    static void UnknownType(const Token& type) {
        if (type.text == "then")
            Fail(type.at, Quoted("then") + " C++ nezná (píše se v Pascalu); za podmínkou v " +
                              "závorkách rovnou následuje příkaz");
        // Keywords that a name may follow directly, as in retrun x. They are tried before the
        // types: doble is three edits away from do, more than the two allowed for five letters, so
        // it goes on and is matched with double.
        static const std::vector<std::string> keywords = {"else", "return", "do"};
        if (const auto keyword = NearestName(type.text, keywords))
            Fail(type.at,
                 "neznámé slovo " + Quoted(type.text) + ", myslíte " + Quoted(*keyword) + "?");
        std::string message = "neznámý typ " + Quoted(type.text);
        const std::vector<std::string> types(kTypeNames.begin(), kTypeNames.end());
        if (const auto nearest = NearestName(type.text, types))
            message += ", myslíte " + Quoted(*nearest) + "?";
        Fail(type.at, message);
    }

    // If(x), whlie (x): a call of a function that does not exist, where a keyword was meant.
    static void MisspelledKeyword(const Token& word) {
        static const std::vector<std::string> keywords = {"if", "while", "for", "switch", "return"};
        const auto nearest = NearestName(word.text, keywords);
        // A function that FindFunction knows is left alone, even if its name is close to a
        // keyword; it will be parsed as a call.
        if (!nearest || FindFunction(word.text))
            return;
        // For If the lowered word equals the keyword, so the message adds that C++ tells capital
        // and small letters apart; for whlie it does not.
        Fail(word.at,
             "neznámé slovo " + Quoted(word.text) + ", myslíte " + Quoted(*nearest) + "?" +
                 (Lowered(word.text) == *nearest ? " C++ rozlišuje malá a velká písmena." : ""));
    }

    static std::string Lowered(std::string text) {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }

    NodePtr Block() {
        const TextPosition open = Take().at;
        // Takes over the mark left by If and clears it at once, so that blocks nested in this one
        // do not pass for the block of an if. The entry is popped only after the closing brace.
        openBlocks_.push_back({open, blockAfterIf_});
        blockAfterIf_ = false;
        auto block = Make(NodeKind::Block, open);
        while (!Accept("}")) {
            // Statement would refuse the end of the program too, but only here is the line of the
            // unclosed brace known.
            if (Current().kind == TokenKind::End)
                Fail(Current().at, "chybí " + Quoted("}") + " k " + Quoted("{") + " z řádku " +
                                       std::to_string(open.line));
            block->children.push_back(Statement());
        }
        openBlocks_.pop_back();
        return block;
    }

    NodePtr Condition() {
        Expect("(");
        // Valid in C++ but not supported here; without this test the type word would be refused
        // deeper down, in NamedPrimary, with a more general message.
        if (StartsDeclaration())
            Fail(Current().at, "deklarace v podmínce tu není podporována");
        NodePtr condition = Expression();
        Expect(")");
        return condition;
    }

    // An else if chain nests the tree, though not the program as its reader sees it: its
    // length has a bound of its own, well above any chain written by hand.
    NodePtr If() {
        // The children are the condition, the statement and, if there is an else, a third for it.
        // An else after nested ifs goes to the innermost one, because that If is still running
        // inside Statement and sees the else first.
        auto node = Make(NodeKind::If, Take().at);
        node->children.push_back(Condition());
        blockAfterIf_ = Current().Is("{");
        node->children.push_back(Statement());
        if (Current().IsName("else")) {
            Take();
            // Calling If directly skips Statement and so takes no nesting level. Once 1000 links
            // are open, further ones go through Statement, take a level each and soon meet
            // kMaxNesting. The counter goes back down on return, so it holds the links open now,
            // not all in the program.
            if (Current().IsName("if") && elseIfs_ < kMaxElseIfs) {
                ++elseIfs_;
                node->children.push_back(If());
                --elseIfs_;
            } else {
                node->children.push_back(Statement());
            }
        }
        return node;
    }

    NodePtr For() {
        // The node always has four children: start, condition, step and body. An omitted part
        // becomes an Empty node, so the others keep their places. The start and the step are
        // wrapped as Expression statements, while the condition stays a bare expression.
        auto node = Make(NodeKind::For, Take().at);
        Expect("(");
        if (Current().Is(";"))
            node->children.push_back(Make(NodeKind::Empty, Current().at));
        else if (StartsDeclaration())
            node->children.push_back(Declaration());
        else
            node->children.push_back(ExpressionStatement());
        Expect(";");
        node->children.push_back(Current().Is(";") ? Make(NodeKind::Empty, Current().at)
                                                   : Expression());
        Expect(";");
        node->children.push_back(Current().Is(")") ? Make(NodeKind::Empty, Current().at)
                                                   : ExpressionStatement());
        Expect(")");
        node->children.push_back(Statement());
        return node;
    }

    // Unlike the end of Statement, this leaves the closing token to the caller: a semicolon after
    // the start of a for, a parenthesis after its step.
    NodePtr ExpressionStatement() {
        auto statement = Make(NodeKind::Expression, Current().at);
        statement->children.push_back(Expression());
        return statement;
    }

    NodePtr While() {
        auto node = Make(NodeKind::While, Take().at);
        node->children.push_back(Condition());
        node->children.push_back(Statement());
        return node;
    }

    NodePtr DoWhile() {
        auto node = Make(NodeKind::DoWhile, Take().at);
        // The body comes first and the condition second, the reverse of While, so code that reads
        // the children must tell the two kinds apart.
        node->children.push_back(Statement());
        if (!Current().IsName("while"))
            Fail(Current().at, "za tělem cyklu do chybí " + Quoted("while (podmínka);"));
        Take();
        node->children.push_back(Condition());
        Expect(";");
        return node;
    }

    NodePtr Jump(NodeKind kind) {
        auto node = Make(kind, Take().at);
        Expect(";");
        return node;
    }

    NodePtr Return() {
        auto node = Make(NodeKind::Return, Take().at);
        // Only a bare return is accepted. The usual return 0; of a main function gets a message of
        // its own instead of one about a missing semicolon.
        if (!Current().Is(";"))
            Fail(Current().at, "program nevrací hodnotu: pište jen " + Quoted("return;"));
        Take();
        return node;
    }

    // Declarations

    bool IsTypeWord(const Token& token) const {
        // const and void count as well, so that const int n and void f() go to Declaration, which
        // either accepts them or gives the fitting message.
        return token.kind == TokenKind::Name &&
               (kTypeNames.contains(token.text) || kUnsupportedTypes.contains(token.text) ||
                token.text == "const" || token.text == "void");
    }

    bool StartsDeclaration() const {
        if (!IsTypeWord(Current()))
            return false;
        // int(x) and double(x) are conversions, not declarations
        return !(Ahead(1).Is("(") && Current().text != "void");
    }

    // The node holds the type as its text and one child for each variable. The semicolon is left
    // to the caller, since both Statement and For use this.
    NodePtr Declaration() {
        auto node = Make(NodeKind::Declaration, Current().at);
        if (Current().IsName("const")) {
            node->constant = true;
            Take();
        }
        const Token& type = Take();
        if (kUnsupportedTypes.contains(type.text))
            Fail(type.at, UnsupportedType(type.text));
        if (!kTypeNames.contains(type.text) && type.text != "void")
            Fail(type.at, "za " + Quoted("const") + " chybí typ");
        node->text = type.text;
        if (Current().IsName("const")) { // int const n: const after the type, as valid
            node->constant = true;
            Take();
        }
        // In a declaration a comma separates variables, so each Declarator must stop in front of
        // it.
        do {
            node->children.push_back(Declarator(type));
        } while (Accept(","));
        return node;
    }

    static std::string UnsupportedType(const std::string& type) {
        if (type == "float")
            return "typ float tu není podporován; použijte double";
        if (type == "std::string" || type == "string" || type == "AnsiString" ||
            type == "UnicodeString")
            return "typ " + type + " tu není podporován; pro text použijte String";
        return "typ " + type + " tu není podporován; použijte int nebo double";
    }

    NodePtr Declarator(const Token& type) {
        if (Current().Is("&") || Current().Is("&&"))
            Fail(Current().at, "reference tu nejsou podporovány");
        bool pointer = false;
        // The star leaves no mark on the node. None is needed for TCanvas, which is refused below
        // without one, and auto may be written with it or without. Each variable needs its own
        // star, as in C++.
        if (Current().Is("*")) {
            if (type.text != "TCanvas" && type.text != "auto")
                Fail(Current().at, "ukazatele tu nejsou podporovány; jediný ukazatel je plátno "
                                   "(TCanvas* canvas)");
            pointer = true;
            Take();
        }
        if (type.text == "TCanvas" && !pointer)
            Fail(Current().at, "plátno se deklaruje jako ukazatel: " +
                                   Quoted("TCanvas* canvas = Image1->Canvas();"));
        // In double x = 3,14; the comma has already been taken as the start of a second variable,
        // so the parser stands at 14 with the comma and 3 behind it. The error points at the comma
        // and offers 3.14. The test of pos_ keeps the index from going below zero.
        if (Current().kind == TokenKind::Integer && Previous().Is(",") && pos_ >= 2 &&
            tokens_[pos_ - 2].kind == TokenKind::Integer)
            Fail(Previous().at, "desetinná čísla se v C++ píší s tečkou: " +
                                    Quoted(tokens_[pos_ - 2].text + "." + Current().text));
        if (Current().kind != TokenKind::Name)
            Fail(Current().at, "za typem " + type.text + " chybí název proměnné");
        if (kKeywords.contains(Current().text))
            Fail(Current().at, Quoted(Current().text) +
                                   " je klíčové slovo jazyka C++; proměnná se tak jmenovat nesmí");
        auto node = Make(NodeKind::Declarator, Current().at);
        node->text = Take().text;
        // Empty parentheses or a type inside them mean a function, while int x(5) is a variable
        // with a starting value. This comes before the test for void, so that void f() is reported
        // as a function and not as a variable of type void.
        if (Current().Is("(") && (Ahead(1).Is(")") || IsTypeWord(Ahead(1))))
            Fail(node->at, "vlastní funkce tu nejsou podporovány; pište jen příkazy");
        if (type.text == "void")
            Fail(type.at, "proměnná nemůže mít typ void");
        if (Current().Is("["))
            Fail(Current().at, "pole tu nejsou podporována");
        // A starting value is parsed by Assignment and not by Expression, which would refuse the
        // comma before the next variable. Without a value the node has no child, and braced tells
        // int k{} from int k.
        if (Accept("=")) {
            node->children.push_back(Assignment());
        } else if (Current().Is("{") && Ahead(1).Is("}")) { // int k{}: zero
            node->braced = true;
            Take();
            Take();
        } else if (Current().Is("(") || Current().Is("{")) {
            const std::string close = Take().text == "(" ? ")" : "}";
            node->braced = close == "}";
            node->children.push_back(Assignment());
            Expect(close);
        }
        return node;
    }

    // Expressions, from the loosest binding to the tightest

    NodePtr Expression() {
        NodePtr expression = Assignment();
        // Expression serves the places where a comma has no meaning here; arguments and starting
        // values go to Assignment directly. In x = 3,14; there is a whole number on both sides of
        // the comma, so the message offers 3.14.
        if (Current().Is(",") && Previous().kind == TokenKind::Integer &&
            Ahead(1).kind == TokenKind::Integer)
            Fail(Current().at, "desetinná čísla se v C++ píší s tečkou: " +
                                   Quoted(Previous().text + "." + Ahead(1).text));
        if (Current().Is(","))
            Fail(Current().at, "čárka mezi výrazy tu není podporována; rozdělte je do příkazů "
                               "se středníky");
        return expression;
    }

    static bool IsAssignmentOperator(const Token& token) {
        // Includes operators that are not supported, so that Assignment can take them and name
        // them in its message.
        static const std::set<std::string, std::less<>> operators = {
            "=", "+=", "-=", "*=", "/=", "%=", "<<=", ">>=", "&=", "|=", "^="};
        return token.kind == TokenKind::Punctuator && operators.contains(token.text);
    }

    NodePtr Assignment() {
        Depth depth(*this);
        NodePtr left = ConditionalExpression();
        if (!IsAssignmentOperator(Current()))
            return left;
        const Token& op = Take();
        // Three characters means <<= or >>=; the first character singles out &=, |= and ^=.
        if (op.text.size() == 3 || op.text[0] == '&' || op.text[0] == '|' || op.text[0] == '^')
            Fail(op.at, "operátor " + Quoted(op.text) + " tu není podporován");
        auto node = Make(NodeKind::Assignment, op.at);
        node->text = op.text;
        node->children.push_back(std::move(left));
        // The recursion groups from the right: a = b = 1 becomes a = (b = 1). Each further
        // assignment takes a nesting level.
        node->children.push_back(Assignment());
        return node;
    }

    NodePtr ConditionalExpression() {
        NodePtr condition = Binary(0);
        if (!Current().Is("?"))
            return condition;
        auto node = Make(NodeKind::Conditional, Take().at);
        node->children.push_back(std::move(condition));
        // Both branches may hold an assignment, so a ? b : c = 1 assigns to c within the last
        // branch, as in C++. A second conditional after the colon nests there too.
        node->children.push_back(Assignment());
        Expect(":");
        node->children.push_back(Assignment());
        return node;
    }

    // Binary operators by level: || && | ^ & (== !=) (< <= > >=) (<< >>) (+ -) (* / %)
    static int Level(const Token& token) {
        // The kind is tested first, because a text literal whose content is + has the same text as
        // the operator.
        if (token.kind != TokenKind::Punctuator)
            return -1;
        // The position in the array is the level, from 0 for || to 9 for * / %. Binary names the
        // levels by number (2 to 4, 7 and 10), so a row added or moved here means changing those
        // numbers too.
        static const std::array<std::set<std::string, std::less<>>, 10> levels = {
            {{"||"},
             {"&&"},
             {"|"},
             {"^"},
             {"&"},
             {"==", "!="},
             {"<", "<=", ">", ">="},
             {"<<", ">>"},
             {"+", "-"},
             {"*", "/", "%"}}};
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (levels[i].contains(token.text))
                return static_cast<int>(i);
        return -1;
    }

    // Reads one operand from the next tighter level, then joins on operators of its own level. In
    // 1 + 2 * 3 level 8 gets 1, takes + and asks level 9 for the right side, which returns 2 * 3
    // whole. The loop groups from the left: 1 - 2 - 3 is (1 - 2) - 3.
    NodePtr Binary(int level) {
        if (level == 10)
            return Unary();
        NodePtr left = Binary(level + 1);
        while (Level(Current()) == level) {
            const Token& op = Take();
            Chained(op.at);
            // Bitwise operators keep their levels only to be refused by name. For a single & or |
            // the message offers the doubled one, the likely meaning in a condition.
            if (level >= 2 && level <= 4)
                Fail(op.at, "bitový operátor " + Quoted(op.text) + " tu není podporován" +
                                (op.text == "&" || op.text == "|"
                                     ? "; logické spojky se píší " + Quoted(op.text + op.text)
                                     : ""));
            if (level == 7)
                Fail(op.at, left->kind == NodeKind::Name && left->text.ends_with("cout")
                                ? "operátor " + Quoted(op.text) +
                                      " tu není podporován; text se kreslí na plátno (TextOut)"
                                : "bitový posun " + Quoted(op.text) +
                                      " tu není podporován; násobte nebo dělte dvěma");
            // && and || get a kind of their own, as C++ evaluates their right side only when the
            // left one has not decided the result.
            auto node = Make(level <= 1 ? NodeKind::Logical : NodeKind::Binary, op.at);
            node->text = op.text;
            node->children.push_back(std::move(left));
            node->children.push_back(Binary(level + 1));
            left = std::move(node);
        }
        return left;
    }

    NodePtr Unary() {
        Depth depth(*this);
        const Token& token = Current();
        if (token.Is("-") || token.Is("+") || token.Is("!")) {
            auto node = Make(NodeKind::Unary, Take().at);
            node->text = token.text;
            // The operand is read by Unary again, so prefix operators may follow one another, and
            // postfix ones bind tighter: -x++ is -(x++).
            node->children.push_back(Unary());
            return node;
        }
        if (token.Is("++") || token.Is("--")) {
            auto node = Make(NodeKind::Increment, Take().at);
            node->text = token.text;
            node->prefix = true;
            node->children.push_back(Unary());
            return node;
        }
        if (token.Is("~") || token.Is("&") || token.Is("*"))
            Fail(token.at, token.Is("~") ? "bitový operátor " + Quoted("~") + " tu není podporován"
                                         : "ukazatele tu nejsou podporovány");
        // Must come before Primary, which would take the parenthesis for grouping. The third token
        // decides: (int) x is a cast, while in (int(x)) a parenthesis follows the type and the
        // whole is an ordinary expression.
        if (token.Is("(") && IsTypeWord(Ahead(1)) && Ahead(2).Is(")"))
            return CStyleCast();
        return Postfix(Primary());
    }

    NodePtr CStyleCast() {
        auto node = Make(NodeKind::Cast, Take().at);
        node->text = CastType(Take());
        Take();
        // Only the next unary operand is converted: (int)7.9 / 2 divides the converted 7 by 2 and
        // gives 3.
        node->children.push_back(Unary());
        return node;
    }

    static std::string CastType(const Token& type) {
        if (kUnsupportedTypes.contains(type.text))
            Fail(type.at, UnsupportedType(type.text));
        // Also stops the words that IsTypeWord lets through but no value can be converted to here:
        // auto, const, void, TColor and TCanvas.
        if (type.text != "int" && type.text != "double" && type.text != "bool" &&
            type.text != "String")
            Fail(type.at, "převádět lze jen na int, double, bool a String");
        return type.text;
    }

    // Each round wraps what has been read so far in a new node, so the last operation ends up on
    // top. canvas->TextOut(1, 2, "a") goes from a Name to a Member around it and then to a Call
    // whose first child is that Member, with the three arguments after it.
    NodePtr Postfix(NodePtr operand) {
        for (;;) {
            const Token& token = Current();
            if (token.Is("(") || token.Is("->") || token.Is(".") || token.Is("[") ||
                token.Is("++") || token.Is("--"))
                Chained(token.at);
            if (token.Is("(")) {
                // The call takes the position of what is called, not of the parenthesis. It has to
                // be read before operand is moved into the node.
                auto call = Make(NodeKind::Call, operand->at);
                call->children.push_back(std::move(operand));
                Take();
                if (!Current().Is(")")) {
                    do {
                        call->children.push_back(Assignment());
                    } while (Accept(","));
                }
                Expect(")");
                operand = std::move(call);
            } else if (token.Is("->") || token.Is(".")) {
                Take();
                if (Current().kind != TokenKind::Name)
                    Fail(Current().at, "za " + Quoted(token.text) + " chybí název");
                auto member = Make(NodeKind::Member, Current().at);
                member->text = Take().text;
                member->arrow = token.Is("->");
                member->children.push_back(std::move(operand));
                operand = std::move(member);
            } else if (token.Is("[")) {
                auto index = Make(NodeKind::Index, Take().at);
                index->children.push_back(std::move(operand));
                // Expression, not Assignment: a comma between the brackets is refused, whereas
                // among arguments it separates.
                index->children.push_back(Expression());
                Expect("]");
                operand = std::move(index);
            } else if (token.Is("++") || token.Is("--")) {
                auto node = Make(NodeKind::Increment, Take().at);
                node->text = token.text;
                node->children.push_back(std::move(operand));
                operand = std::move(node);
            } else {
                return operand;
            }
        }
    }

    NodePtr Primary() {
        const Token& token = Current();
        switch (token.kind) {
        case TokenKind::Integer: {
            auto node = Make(NodeKind::Integer, Take().at);
            node->integer = token.integer;
            return node;
        }
        case TokenKind::Floating: {
            auto node = Make(NodeKind::Floating, Take().at);
            node->floating = token.floating;
            return node;
        }
        case TokenKind::Text: {
            auto node = Make(NodeKind::Text, Take().at);
            node->text = token.text;
            while (Current().kind == TokenKind::Text) // "a" "b" is one text
                node->text += Take().text;
            return node;
        }
        case TokenKind::Name:
            return NamedPrimary();
        case TokenKind::Punctuator:
            if (token.Is("(")) {
                Take();
                NodePtr inner = Expression();
                // Parentheses get no node of their own; this flag on the inner node is all that
                // the tree keeps of them.
                inner->parenthesised = true;
                Expect(")");
                return inner;
            }
            // A leading :: is dropped, so ::x gives the same node as x.
            if (token.Is("::")) {
                Take();
                return NamedPrimary();
            }
            break;
        case TokenKind::End:
            Fail(token.at, "program končí uprostřed výrazu");
        }
        // For a => b the = has been taken as an assignment and its right side starts with >. The
        // two count as one mistyped operator only if the second begins exactly where the first
        // ends; with a space between them the general message below applies.
        if ((token.Is("<") || token.Is(">")) && Previous().Is("=") &&
            Previous().end.line == token.at.line && Previous().end.column == token.at.column)
            Fail(Previous().at, "operátor " + Quoted("=" + token.text) + " C++ nezná; " +
                                    (token.Is("<") ? "menší nebo rovno se píše " + Quoted("<=")
                                                   : "větší nebo rovno se píše " + Quoted(">=")));
        Fail(token.at, "tady chybí výraz, ale je tu " + Describe(token));
    }

    NodePtr NamedPrimary() {
        const Token& token = Current();
        // Needed for the call after a leading ::, where anything may follow; the other caller has
        // already seen a name.
        if (token.kind != TokenKind::Name)
            Fail(token.at, "tady chybí název, ale je tu " + Describe(token));
        if (token.text == "true" || token.text == "false") {
            auto node = Make(NodeKind::Boolean, Take().at);
            node->integer = token.text == "true";
            return node;
        }
        if (token.text == "static_cast")
            return StaticCast();
        for (const char* cast : {"reinterpret_cast", "const_cast", "dynamic_cast"})
            if (token.text == cast)
                Fail(token.at, Quoted(cast) + " tu není podporován; použijte static_cast");
        if (token.text == "sizeof" || token.text == "nullptr" || token.text == "NULL" ||
            token.text == "this")
            Fail(token.at, Quoted(token.text) + " tu není podporováno");
        // Inside an expression a type can only start a conversion such as int(x). It makes the
        // same Cast node as (int) x and static_cast: the type as text and the value as the single
        // child.
        if (IsTypeWord(token)) {
            if (!Ahead(1).Is("("))
                Fail(token.at, "deklarace tu nemůže stát, patří na začátek příkazu");
            auto node = Make(NodeKind::Cast, token.at);
            node->text = CastType(Take());
            Take();
            node->children.push_back(Expression());
            Expect(")");
            return node;
        }
        // Without this search a word such as new in the middle of an expression would become an
        // ordinary variable name.
        for (const Unsupported& unsupported : kUnsupportedStatements)
            if (token.text == unsupported.word)
                Fail(token.at, unsupported.message);
        auto node = Make(NodeKind::Name, token.at);
        node->text = Take().text;
        // Joins std::cout into a single name. A :: with no name after it is not taken, and is left
        // for the caller to refuse.
        while (Current().Is("::") && Ahead(1).kind == TokenKind::Name) {
            Take();
            node->text += "::" + Take().text;
        }
        return node;
    }

    NodePtr StaticCast() {
        auto node = Make(NodeKind::Cast, Take().at);
        Expect("<");
        // CastType compares only the text, so this first makes sure that the token is a type word
        // at all.
        if (!IsTypeWord(Current()))
            Fail(Current().at, "za static_cast< chybí typ");
        node->text = CastType(Take());
        Expect(">");
        Expect("(");
        node->children.push_back(Expression());
        Expect(")");
        return node;
    }

    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    // Counts the else if links that are open at the moment; If raises it before the recursive call
    // and lowers it afterwards.
    int elseIfs_ = 0;
    struct OpenBlock {
        TextPosition at;
        bool afterIf; // the block of an if's statement, after which an else may come
    };
    // The innermost block is at the back. It serves only the message for an else without an if.
    std::vector<OpenBlock> openBlocks_;
    // Passes one fact from If to the Block that follows directly: If sets it just before calling
    // Statement, and Block reads and clears it.
    bool blockAfterIf_ = false;
    int chain_ = 0;
};

} // namespace

// headers is handed on to Tokenize, and the parser itself does not use it. The tree belongs to the
// caller and outlives the temporary Parser. Mistakes come out as exceptions, so a returned tree
// means that the whole text was read.
NodePtr ParseProgram(std::string_view source, std::vector<std::string>* headers) {
    return Parser(Tokenize(source, headers)).Program();
}
