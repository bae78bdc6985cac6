"""The exceptions of nadrevo.stdnum's validate, named as python-stdnum names them."""


class ValidationError(ValueError):
    """A number that is not valid, with the library's reason."""


class InvalidFormat(ValidationError):
    """A character out of place, or a text that no number of the kind is."""


class InvalidChecksum(ValidationError):
    """A wrong check digit."""


class InvalidLength(ValidationError):
    """Too short, too long, or blank."""
