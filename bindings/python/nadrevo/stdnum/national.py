"""國民身分證統一編號, the national identification number, with
python-stdnum's functions (see nadrevo.stdnum)."""

from nadrevo.stdnum import _Functions

_functions = _Functions("national")
compact, validate, is_valid, format = _functions.functions()
calc_check_digit = _functions.calc_check_digit
