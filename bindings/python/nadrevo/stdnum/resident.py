"""外來人口統一證號, the resident certificate number, in the current format, with
python-stdnum's functions (see nadrevo.stdnum)."""

from nadrevo.stdnum import _Functions

_functions = _Functions("resident")
compact, validate, is_valid, format = _functions.functions()
calc_check_digit = _functions.calc_check_digit
