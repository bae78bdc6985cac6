"""自然人憑證, the citizen certificate number, with
python-stdnum's functions (see nadrevo.stdnum)."""

from nadrevo.stdnum import _Functions

_functions = _Functions("certificate")
compact, validate, is_valid, format = _functions.functions()
