"""手機條碼, the e-invoice mobile barcode, with
python-stdnum's functions (see nadrevo.stdnum)."""

from nadrevo.stdnum import _Functions

_functions = _Functions("mobile-barcode")
compact, validate, is_valid, format = _functions.functions()
