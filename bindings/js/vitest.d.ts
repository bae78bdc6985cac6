// nadrevo/vitest: Vitest's test with the fixture nadrevo.
import type { TestAPI } from 'vitest';
import type { Seeded } from 'nadrevo';

/**
 * Vitest's test, whose context has nadrevo: the calls that draw, from a seed of the test's own,
 * printed as "replay with NADREVO_SEED=…" when the test fails; NADREVO_SEED gives every test
 * that seed.
 */
export declare const test: TestAPI<{ nadrevo: Seeded }>;
export declare const it: typeof test;
