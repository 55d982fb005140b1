export { boardPreferencesApi } from "./connectwise/connectwiseApi";
