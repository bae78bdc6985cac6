// A misspelt option of validate is named as such.
import { validate } from 'nadrevo';

validate('A123456789', { klean: true });
