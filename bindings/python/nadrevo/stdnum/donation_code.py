"""捐贈碼, the e-invoice donation code, with
python-stdnum's functions (see nadrevo.stdnum)."""

from nadrevo.stdnum import _Functions

_functions = _Functions("donation-code")
compact, validate, is_valid, format = _functions.functions()
