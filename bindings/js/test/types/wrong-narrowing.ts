// A validation not yet known to be invalid may have no reason.
import { validate, type Reason } from 'nadrevo';

export const reason: Reason = validate('A123456789').reason;
