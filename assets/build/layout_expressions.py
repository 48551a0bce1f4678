"""The {...} expressions of layout sources: Python's arithmetic, comparisons and lists over a part's parameters."""

import ast
import re

CONSTANTS = {"true": True, "false": False}
ALLOWED = (ast.Expression, ast.Constant, ast.Name, ast.Load, ast.BinOp, ast.UnaryOp, ast.BoolOp, ast.Compare,
           ast.IfExp, ast.List, ast.Tuple, ast.Subscript, ast.operator, ast.unaryop, ast.boolop, ast.cmpop)


def typed(text):
    """Parameters are text; in an expression, one that reads as a number or a truth value is one."""
    if re.fullmatch(r"-?\d+", text):
        return int(text)
    if re.fullmatch(r"-?\d*\.\d+", text):
        return float(text)
    return CONSTANTS.get(text, text)


def evaluate(expression, parameters):
    names = CONSTANTS | {name: typed(text) for name, text in parameters.items()}
    try:
        tree = ast.parse(expression.strip(), mode="eval")
        for node in ast.walk(tree):
            if not isinstance(node, ALLOWED):
                raise ValueError(f"{{{expression}}}: only arithmetic, comparisons and lists are allowed")
            if isinstance(node, ast.Name) and node.id not in names:
                raise ValueError(f"unknown parameter '{node.id}'")
        return eval(compile(tree, "layout", "eval"), {"__builtins__": {}}, names)
    except (SyntaxError, TypeError, ArithmeticError, LookupError) as error:
        raise ValueError(f"{{{expression}}}: {error}") from None


def substitute(text, parameters):
    def value_of(match):
        if match[1] in parameters:
            return parameters[match[1]]
        value = evaluate(match[1], parameters)
        if isinstance(value, bool):
            return str(value).lower()
        return f"{value:g}" if isinstance(value, float) else str(value)

    return re.sub(r"\{([^{}]+)\}", value_of, text)
