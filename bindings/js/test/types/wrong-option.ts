// A business number has no sex: this must not compile.
import { generate } from 'nadrevo';

generate({ kind: 'business', sex: 'male' });
