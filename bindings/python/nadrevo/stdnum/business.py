"""統一編號, the business number, with
python-stdnum's functions (see nadrevo.stdnum)."""

from nadrevo.stdnum import _Functions

_functions = _Functions("business")
compact, validate, is_valid, format = _functions.functions()
calc_check_digit = _functions.calc_check_digit
