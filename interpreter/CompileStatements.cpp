/*
 * Turns the statements of a parsed program into instructions and checks declarations, conditions
 * and loop jumps on the way. Statement sends each node to the method for its kind, and these call
 * Statement again for whatever is nested in them. A jump whose target is not known yet is emitted
 * with target 0; its index waits in a local list, in loops_ or in returns_ until PatchTo fills in
 * the place. Names live in scopes_, whose depth must match the nesting of the text, so each
 * OpenScope here is paired with a CloseScope.
 */
#include "Compiler.h"

#include <limits>

// Every statement but a block starts with a Step: the machine counts steps there, tells its
// line and may stop before it.

void Compiler::Statement(const Node& node) {
    if (node.kind != NodeKind::Block)
        Emit(Op::Step, node.at.line, 0, 0, node.at);
    switch (node.kind) {
    case NodeKind::Block:
        return Block(node);
    case NodeKind::Expression:
        WarnOfNoEffect(*node.Child(0));
        Discarded(*node.Child(0));
        return;
    case NodeKind::Declaration:
        return Declaration(node);
    case NodeKind::If:
        return If(node);
    case NodeKind::For:
        return For(node);
    case NodeKind::While:
        return While(node);
    case NodeKind::DoWhile:
        return DoWhile(node);
    case NodeKind::Break:
    case NodeKind::Continue:
        return LoopJump(node);
    case NodeKind::Return:
        // The target is unknown until the whole program is compiled; Run points all these jumps at
        // the final Halt.
        returns_.push_back(Emit(Op::Jump, 0, 0, 0, node.at));
        return;
    default:
        return; // Empty
    }
}

void Compiler::Block(const Node& node) {
    OpenScope();
    for (const NodePtr& statement : node.children)
        Statement(*statement);
    CloseScope();
}

void Compiler::Declaration(const Node& node) {
    // Void means that the type is still open: a text that matches none of the names below leaves
    // it so, and Declare takes the type from the initial value.
    ValueType type = ValueType::Void;
    if (node.text == "int")
        type = ValueType::Int;
    else if (node.text == "double")
        type = ValueType::Double;
    else if (node.text == "bool")
        type = ValueType::Bool;
    else if (node.text == "String")
        type = ValueType::Text;
    else if (node.text == "TColor")
        type = ValueType::Color;
    else if (node.text == "TCanvas")
        type = ValueType::Canvas;
    // Each declarator enters its name before the next is compiled, so in int a = 1, b = a; the
    // second finds the first.
    for (const NodePtr& declarator : node.children)
        Declare(*declarator, type, node.constant);
}

void Compiler::Declare(const Node& declarator, ValueType type, bool constant) {
    // This reference is kept until the name is entered near the end, so nothing called in between
    // may open a scope: growing scopes_ could move its elements.
    auto& scope = scopes_.back();
    if (const auto earlier = scope.find(declarator.text); earlier != scope.end())
        Fail(declarator.at, Quoted(declarator.text) +
                                " je v tomto bloku už deklarováno (na řádku " +
                                std::to_string(earlier->second.line) + ")");
    // C++ takes the outermost block of a for loop's body as the scope of its head.
    for (const auto& [bodyScope, headScope] : forHeads_)
        if (bodyScope == scopes_.size() - 1)
            if (const auto head = scopes_[headScope].find(declarator.text);
                head != scopes_[headScope].end())
                Fail(declarator.at, Quoted(declarator.text) +
                                        " je už deklarováno v hlavičce cyklu for (na řádku " +
                                        std::to_string(head->second.line) +
                                        "); v jeho těle ho nelze deklarovat znovu");
    // The name is not in its scope yet, so Find would reach only an outer variable of that name
    // while the initial value is compiled. declaring_ holds the name for just that time.
    std::optional<Operand> initial;
    if (!declarator.children.empty()) {
        declaring_ = declarator.text;
        initial = Expression(*declarator.Child(0));
        declaring_.clear();
    }
    if (type == ValueType::Void) { // auto
        if (!initial)
            Fail(declarator.at, "proměnná s typem auto musí dostat hodnotu hned v deklaraci");
        // Image and Void both become Void, so that the one check below refuses them; any other
        // type is taken over as it is.
        type = initial->type == ValueType::Image || initial->type == ValueType::Void
                   ? ValueType::Void
                   : initial->type;
        if (type == ValueType::Void)
            Fail(declarator.Child(0)->at, "tato hodnota se do proměnné uložit nedá");
    }
    if (constant && !initial)
        Fail(declarator.at,
             "konstanta " + Quoted(declarator.text) + " musí dostat hodnotu hned v deklaraci");
    // From here on a canvas variable has an initial value, which is why the branches below give it
    // no default.
    if (type == ValueType::Canvas && !initial)
        Fail(declarator.at, "plátno musí dostat hodnotu hned v deklaraci: " +
                                Quoted("TCanvas* " + declarator.text + " = Image1->Canvas();"));
    // The slot is chosen once, while compiling, so a declaration in a loop body uses the same slot
    // in every round. Texts are numbered apart from the other values: text slot 3 and value slot 3
    // are different places.
    Operand variable;
    variable.type = type;
    variable.place = Operand::Place::Variable;
    variable.slot = type == ValueType::Text ? NewText() : NewSlot();
    if (initial && declarator.braced)
        RefuseNarrowing(*initial, type, declarator.Child(0)->at);
    // A variable without a value is reset by an instruction, not just by its slot's start value;
    // otherwise a declaration in a loop body would keep what the previous round left there.
    if (initial)
        Store(variable, *initial, declarator.Child(0)->at);
    else if (type == ValueType::Text)
        Emit(Op::MoveText, variable.slot, TextConstant(""), 0, declarator.at);
    else if (type != ValueType::Canvas)
        Emit(Op::Move, variable.slot, IntConstant(0), 0, declarator.at);
    // Empty braces, int k{}, count as giving a value. Texts must stay out of this map also because
    // their slot numbers may equal those of other variables.
    if (!initial && !declarator.braced && type != ValueType::Text && type != ValueType::Canvas)
        unassigned_[variable.slot] = declarator.text;
    scope[declarator.text] = {type, variable.slot, constant, declarator.at.line};
    // Remembers the depth and the index of the entry added next, so that CloseScope can fill in
    // its end. Its start is Here() after the initial store, so the variable counts as declared
    // only once it holds its value.
    openVariables_.emplace_back(scopes_.size() - 1, out_.variables.size());
    out_.variables.push_back(
        {declarator.text, type, variable.slot, Here(), std::numeric_limits<int>::max()});
}

// In braces, int k{x}, C++ refuses a conversion that may lose the value: a floating number
// to a whole one, long double to double, a whole number that is not a literal to a floating
// one or to a narrower one; to bool, any but the literals 0 and 1.
void Compiler::RefuseNarrowing(const Operand& value, ValueType to, TextPosition at) const {
    using T = ValueType;
    const T from = value.type;
    // With an int n, double d{n} sets this to true, while double d{3} leaves it false because 3 is
    // a literal. Target types without a branch below are never refused here.
    bool narrowing = false;
    if (to == T::Int || to == T::Long)
        narrowing = IsFloating(from) || (from == T::Long && to == T::Int);
    else if (to == T::Bool)
        narrowing = from != T::Bool && !(from == T::Int && value.literal && IsZeroOrOne(value));
    else if (to == T::Double)
        narrowing = from == T::Extended || ((from == T::Int || from == T::Long) && !value.literal);
    else if (to == T::Extended)
        narrowing = (from == T::Int || from == T::Long) && !value.literal;
    if (narrowing)
        Fail(at, "v závorkách {} C++ nepřevede hodnotu typu " + TypeName(from) + " na " +
                     TypeName(to) + ", protože by se mohla změnit (zúžení); převeďte ji " +
                     Quoted("static_cast<" + TypeName(to) + ">(...)") + " nebo pište " +
                     Quoted("="));
}

bool Compiler::IsZeroOrOne(const Operand& literal) const {
    // Reads the slot as an int while compiling, so the operand must be an Int literal;
    // RefuseNarrowing tests both before it calls this.
    const std::int32_t value = out_.values[static_cast<std::size_t>(literal.slot)].i;
    return value == 0 || value == 1;
}

namespace {

// Whether evaluating the expression changes anything: an assignment, ++, --, a call.
bool HasEffect(const Node& node) {
    if (node.kind == NodeKind::Assignment || node.kind == NodeKind::Increment ||
        node.kind == NodeKind::Call)
        return true;
    // One effect anywhere in the tree is enough: a == ++b gets no warning.
    for (const NodePtr& child : node.children)
        if (HasEffect(*child))
            return true;
    return false;
}

} // namespace

// OriginX == 50; computes a value and drops it, as g++ and clang warn.
void Compiler::WarnOfNoEffect(const Node& expression) {
    if (HasEffect(expression))
        return;
    const bool comparison = expression.kind == NodeKind::Binary && expression.text == "==";
    out_.warnings.push_back(
        {expression.at,
         comparison
             ? "porovnání " + Quoted("==") + " tu nic nezmění; přiřazení se píše " + Quoted("=")
             : std::string("tento příkaz nic nezmění: hodnota výrazu se nikam neuloží"),
         true});
}

void Compiler::WarnOfAssignment(const Node& condition) {
    // Looks only at the outermost node, and a second pair of parentheses, if ((a = b)), silences
    // the warning as a sign of intent.
    if (condition.kind == NodeKind::Assignment && condition.text == "=" && !condition.parenthesised)
        out_.warnings.push_back(
            {condition.at,
             "v podmínce je přiřazení " + Quoted("=") + "; porovnání se píše " + Quoted("=="),
             true});
}

void Compiler::If(const Node& node) {
    WarnOfAssignment(*node.Child(0));
    if (node.Child(1)->kind == NodeKind::Empty)
        out_.warnings.push_back({node.Child(1)->at,
                                 "za podmínkou stojí jen středník, takže se podle ní nic "
                                 "neprovede; patří tam?",
                                 true});
    // Collects the jumps taken when the condition is false; when it is true, control falls through
    // into the first branch.
    std::vector<int> toElse;
    CondJump(*node.Child(0), false, toElse);
    // Even a branch without braces gets its own scope, so a variable declared as its only
    // statement ends with it.
    OpenScope();
    Statement(*node.Child(1));
    CloseScope();
    if (node.children.size() == 3) {
        // Must be emitted before toElse is patched. If this jump is instruction 15, a false
        // condition lands on 16, the first of the else branch, and the first branch skips over it.
        const int toEnd = Emit(Op::Jump, 0, 0, 0, node.at);
        PatchTo(toElse, Here());
        OpenScope();
        Statement(*node.Child(2));
        CloseScope();
        PatchTo({toEnd}, Here());
    } else {
        PatchTo(toElse, Here());
    }
}

// True for {} and {{}}, but false for a lone semicolon, since Statement emits a Step for an Empty
// node.
bool Compiler::TakesNoStep(const Node& node) {
    if (node.kind != NodeKind::Block)
        return false;
    for (const NodePtr& child : node.children)
        if (!TakesNoStep(*child))
            return false;
    return true;
}

// The body, then the place where the condition is tested: every round takes at least one
// step, so that an empty loop body cannot run on without the machine counting.
void Compiler::LoopBody(const Node& body) {
    OpenScope();
    Statement(body);
    CloseScope();
}

void Compiler::For(const Node& node) {
    // The head's scope stays open until the test is compiled, because the condition and the step
    // expression come after the body in the code and still use its variables.
    OpenScope();
    const Node& init = *node.Child(0);
    if (init.kind == NodeKind::Declaration)
        Declaration(init);
    else if (init.kind == NodeKind::Expression)
        Discarded(*init.Child(0));
    // The code is laid out as start, jump to the test, body, step expression, test. The test jumps
    // back to the body, so each round runs a single copy of it, and the first entry skips the step
    // expression.
    const int toTest = Emit(Op::Jump, 0, 0, 0, node.at);
    const int body = Here();
    loops_.emplace_back();
    // LoopBody opens a scope, the body's block another
    forHeads_.emplace_back(scopes_.size() + 1, scopes_.size() - 1);
    // In a for loop at the top level of the program the head is scope 2, LoopBody opens 3 and a
    // braced body 4, so the pair just added is (4, 2), and Declare compares names in 4 with those
    // in 2.
    LoopBody(*node.Child(3));
    forHeads_.pop_back();
    // continue lands on the step expression, not on the test, so i++ still runs.
    PatchTo(loops_.back().continues, Here());
    if (node.Child(2)->kind != NodeKind::Empty)
        Discarded(*node.Child(2)->Child(0));
    PatchTo({toTest}, Here());
    // Placed where the test begins, so both the first entry and every later round pass through it.
    if (TakesNoStep(*node.Child(3)))
        Emit(Op::Step, node.at.line, 0, 0, node.at);
    const Node& condition = *node.Child(1);
    // Without a condition the loop is left only by a break or a return.
    if (condition.kind == NodeKind::Empty) {
        Emit(Op::Jump, body, 0, 0, node.at);
    } else {
        WarnOfAssignment(condition);
        std::vector<int> toBody;
        CondJump(condition, true, toBody);
        PatchTo(toBody, body);
    }
    PatchTo(loops_.back().breaks, Here());
    loops_.pop_back();
    CloseScope();
}

void Compiler::While(const Node& node) {
    const int toTest = Emit(Op::Jump, 0, 0, 0, node.at);
    const int body = Here();
    loops_.emplace_back();
    LoopBody(*node.Child(1));
    // Taken before the Step below is emitted, so that the first entry goes through that Step too.
    const int test = Here();
    PatchTo(loops_.back().continues, test);
    PatchTo({toTest}, test);
    if (TakesNoStep(*node.Child(1)))
        Emit(Op::Step, node.at.line, 0, 0, node.at);
    WarnOfAssignment(*node.Child(0));
    std::vector<int> toBody;
    CondJump(*node.Child(0), true, toBody);
    PatchTo(toBody, body);
    PatchTo(loops_.back().breaks, Here());
    loops_.pop_back();
}

void Compiler::DoWhile(const Node& node) {
    // No jump to the test comes first, so the body runs once before the condition is looked at;
    // continue goes to the test, not back here.
    const int body = Here();
    loops_.emplace_back();
    LoopBody(*node.Child(0));
    PatchTo(loops_.back().continues, Here());
    if (TakesNoStep(*node.Child(0)))
        Emit(Op::Step, node.at.line, 0, 0, node.at);
    WarnOfAssignment(*node.Child(1));
    std::vector<int> toBody;
    CondJump(*node.Child(1), true, toBody);
    PatchTo(toBody, body);
    PatchTo(loops_.back().breaks, Here());
    loops_.pop_back();
}

void Compiler::LoopJump(const Node& node) {
    const bool isBreak = node.kind == NodeKind::Break;
    if (loops_.empty())
        Fail(node.at, std::string(isBreak ? "break" : "continue") + " smí stát jen v cyklu");
    // Joins the list of the innermost loop, the last in loops_, which patches it once its own code
    // is laid out.
    const int jump = Emit(Op::Jump, 0, 0, 0, node.at);
    (isBreak ? loops_.back().breaks : loops_.back().continues).push_back(jump);
}
