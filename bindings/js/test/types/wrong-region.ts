// A region is a letter, a place, a position to 21 or a set of letters.
import { generate } from 'nadrevo';

generate({ region: 'b' });
generate({ region: 22 });
