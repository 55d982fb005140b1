// @vitest-environment jsdom
// The route table is read in this process; its modules want a DOM.
import { sweepEveryRoute } from "./routeSweep";

sweepEveryRoute("emptyObject");
