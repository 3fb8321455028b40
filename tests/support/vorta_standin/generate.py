#!/usr/bin/env python3
"""Writes the recording stand-in of the engine library: one C definition for
every function that engine/include/vorta.h declares with VORTA_API. Each
definition logs its call with its arguments through the recorder
(recorder.h), lets the recorder fail it when a test asked for that, and
answers with the recorder's value for its name.

Usage: generate.py <vorta.h> <output .cpp>
"""

import re
import sys

DECLARATION = re.compile(r"VORTA_API\s+([^;()]*?)\s*\b([A-Za-z_]\w*)\s*\(([^)]*)\)\s*;", re.S)


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", " ", text)


def split_parameter(parameter):
    """(type, name) of one parameter such as "const char* name"."""
    match = re.match(r"(.*?)([A-Za-z_]\w*)\s*$", parameter.strip(), re.S)
    kind, name = match.group(1).strip(), match.group(2)
    if not kind:  # a parameter without a name
        return parameter.strip(), None
    return " ".join(kind.split()), name


def kind_of(ctype):
    """How the recorder logs a value of that C type."""
    compact = ctype.replace(" ", "")
    if compact in ("constchar*", "charconst*"):
        return "text"
    if "*" in compact:
        return "pointer"
    if compact == "bool":
        return "flag"
    if compact in ("float", "double"):
        return "real"
    return "integer"


# Non-const pointers to numbers: the export's out-parameters, which a test
# can have the stand-in fill in (standin_output).
OUT_KINDS = {"int*": "int", "int64_t*": "int64", "longlong*": "int64", "short*": "short",
             "unsigned*": "unsigned", "float*": "float", "double*": "double"}


def out_kind(ctype):
    compact = ctype.replace(" ", "")
    if compact.startswith("const"):
        return None
    return OUT_KINDS.get(compact)


# Exports that free the handle they are given first.
FREEING = re.compile(r"(_delete|_Delete|_Destroy)$|^(DestroyEffect|DeleteSamplerItem|convthread_close)$")


def definition(result, name, parameters):
    result = " ".join(result.split())
    params = [p for p in (x.strip() for x in parameters.split(",")) if p and p != "void"]
    typed = []
    for i, p in enumerate(params):
        ctype, pname = split_parameter(p)
        typed.append((ctype, pname or f"a{i}"))
    signature = ", ".join(f"{t} {n}" for t, n in typed) or "void"
    lines = [f"VORTA_API {result} {name}({signature})", "{"]
    lines.append(f'    standin::Call call("{name}");')
    for ctype, pname in typed:
        lines.append(f"    call.{kind_of(ctype)}({pname});")
    outs = [(out_kind(ctype), pname) for ctype, pname in typed if out_kind(ctype)]
    lines.append("    const bool answer = call.finish();")
    if FREEING.search(name) and typed and kind_of(typed[0][0]) == "pointer":
        lines.append(f"    call.release({typed[0][1]});")
    if outs:
        lines.append("    if (answer) {")
        lines.append("        standin::Outputs outs_ = call.outputs();")
        for kind, pname in outs:
            lines.append(f"        outs_.write_{kind}({pname});")
        lines.append("    }")
    if result == "void":
        lines.append("    (void)answer;")
    else:
        kind = kind_of(result)
        first = typed[0] if typed else None
        if kind == "text":
            lines.append("    return answer ? call.textResult() : \"\";")
        elif kind == "pointer":
            # An export that takes a handle of the type it returns answers
            # with that handle ("returns the chain"); the others make one.
            if first and first[0].replace(" ", "") == result.replace(" ", ""):
                lines.append(f"    return answer ? {first[1]} : nullptr;")
            else:
                lines.append(f"    return answer ? static_cast<{result}>(standin::newHandle()) : nullptr;")
        elif kind == "flag":
            lines.append("    return answer && call.result() != 0;")
        else:
            lines.append(f"    return answer ? static_cast<{result}>(call.result()) : static_cast<{result}>(0);")
    lines.append("}")
    return "\n".join(lines)


def main():
    header, output = sys.argv[1], sys.argv[2]
    with open(header, encoding="utf-8") as f:
        text = strip_comments(f.read())
    # The macro definitions themselves are no declarations.
    text = re.sub(r"#\s*define[^\n]*", " ", text)
    parts = [
        "// Generated from vorta.h by tests/support/vorta_standin/generate.py.",
        "#include \"vorta.h\"",
        "#include \"recorder.h\"",
        "",
    ]
    names = set()
    for match in DECLARATION.finditer(text):
        result, name, parameters = match.groups()
        if name in names:
            continue
        names.add(name)
        parts.append(definition(result, name, parameters))
        parts.append("")
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(parts))


if __name__ == "__main__":
    main()
